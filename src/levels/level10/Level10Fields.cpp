/*
 * Makes the state of a new run and lists it by name as JSON. A field added to the struct must be
 * added to named() by hand, or it is left out of the list.
 */
#include "Level10Fields.h"

namespace game::level10 {

std::unique_ptr<Level10Fields> Level10Fields::fresh(rt::Random& random) {
    auto f = std::make_unique<Level10Fields>();
    // Only the box fields are drawn; the others keep the header's defaults. The draws go p1 to p4,
    // so another order would give another box from the same random sequence.
    for (int* p : {&f->g10_box_p1, &f->g10_box_p2, &f->g10_box_p3, &f->g10_box_p4}) *p = draw(random, 8);
    return f;
}

nlohmann::json Level10Fields::named() const {
    return {
        {"g10_sx_str", g10_sx_str},
        {"g10_r2wy_op", g10_r2wy_op},
        {"g10_p_i1", g10_p_i1},
        {"g10_p_i2", g10_p_i2},
        {"g10_p_i3", g10_p_i3},
        {"g10_p_i4", g10_p_i4},
        {"g10_r3f_op", g10_r3f_op},
        {"g10_tri_str", g10_tri_str},
        {"g10_tri_op", g10_tri_op},
        {"g10_box_p1", g10_box_p1},
        {"g10_box_p2", g10_box_p2},
        {"g10_box_p3", g10_box_p3},
        {"g10_box_p4", g10_box_p4},
    };
}

}  // namespace game::level10
