/*
 * Creates and exports the state of a run: fresh() draws g5_p1 to g5_p4 and leaves the other fields
 * at their defaults.
 */
#include "Level5Fields.h"

namespace game::level5 {

std::unique_ptr<Level5Fields> Level5Fields::fresh(rt::Random& random) {
    auto f = std::make_unique<Level5Fields>();
    for (int* p : {&f->g5_p1, &f->g5_p2, &f->g5_p3, &f->g5_p4}) *p = draw(random, 8);
    return f;
}

// The list is kept by hand, so a field added to the struct stays out of the export until it is
// added here too.
nlohmann::json Level5Fields::named() const {
    return {
        {"g5_arrorders", g5_arrorders},
        {"g5_aj1", g5_aj1},
        {"g5_aj2", g5_aj2},
        {"g5_aj3", g5_aj3},
        {"g5_aj4", g5_aj4},
        {"g5_q1", g5_q1},
        {"g5_q2", g5_q2},
        {"g5_q3", g5_q3},
        {"g5_wolfclick", g5_wolfclick},
        {"g5_pp1", g5_pp1},
        {"g5_pp2", g5_pp2},
        {"g5_pp3", g5_pp3},
        {"g5_pp4", g5_pp4},
        {"g5_bstr", g5_bstr},
        {"g5_p1", g5_p1},
        {"g5_p2", g5_p2},
        {"g5_p3", g5_p3},
        {"g5_p4", g5_p4},
    };
}

}  // namespace game::level5
