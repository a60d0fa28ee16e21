/*
 * Creates level 9's run state and lists it by name as JSON. fresh() keeps the header's defaults
 * except for the four g9_box_p values, which it draws.
 */
#include "Level9Fields.h"

namespace game::level9 {

std::unique_ptr<Level9Fields> Level9Fields::fresh(rt::Random& random) {
    auto f = std::make_unique<Level9Fields>();
    // The pointers let one loop fill four separate fields, drawn in the order p1 to p4.
    for (int* p : {&f->g9_box_p1, &f->g9_box_p2, &f->g9_box_p3, &f->g9_box_p4}) *p = draw(random, 9);
    return f;
}

nlohmann::json Level9Fields::named() const {
    // A field added to the struct appears here only once it gets its own row.
    return {
        {"g9_r1top_p1", g9_r1top_p1},
        {"g9_r1top_p2", g9_r1top_p2},
        {"g9_r1top_p3", g9_r1top_p3},
        {"g9_r1top_p4", g9_r1top_p4},
        {"g9_r1top_op", g9_r1top_op},
        {"g9_s1_i", g9_s1_i},
        {"g9_s2_i", g9_s2_i},
        {"g9_s3_i", g9_s3_i},
        {"g9_r3y_op", g9_r3y_op},
        {"g9_fish_str", g9_fish_str},
        {"g9_fish_op", g9_fish_op},
        {"g9_yy_str", g9_yy_str},
        {"g9_r3wy_op", g9_r3wy_op},
        {"g9_box_p1", g9_box_p1},
        {"g9_box_p2", g9_box_p2},
        {"g9_box_p3", g9_box_p3},
        {"g9_box_p4", g9_box_p4},
    };
}

}  // namespace game::level9
