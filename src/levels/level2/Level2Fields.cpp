/*
 * Creates the level's run state with four numbers drawn at random and hands the fields out as
 * JSON. The drawn g2_p values are the code that the g2_pp wheels must match.
 */
#include "Level2Fields.h"

namespace game::level2 {

std::unique_ptr<Level2Fields> Level2Fields::fresh(rt::Random& random) {
    auto f = std::make_unique<Level2Fields>();
    for (int* p : {&f->g2_p1, &f->g2_p2, &f->g2_p3, &f->g2_p4}) *p = draw(random, 8);
    return f;
}

nlohmann::json Level2Fields::named() const {
    // Inner lists that start with a string make this an object, not an array.
    return {
        {"g2_j1", g2_j1},
        {"g2_j2", g2_j2},
        {"g2_j3", g2_j3},
        {"g2_r2quan_ok", g2_r2quan_ok},
        {"g2_r2deskstr", g2_r2deskstr},
        {"g2_pp1", g2_pp1},
        {"g2_pp2", g2_pp2},
        {"g2_pp3", g2_pp3},
        {"g2_pp4", g2_pp4},
        {"r2bb_op", r2bb_op},
        {"g2_arrstr", g2_arrstr},
        {"g2_r4boxop", g2_r4boxop},
        {"g2_p1", g2_p1},
        {"g2_p2", g2_p2},
        {"g2_p3", g2_p3},
        {"g2_p4", g2_p4},
    };
}

}  // namespace game::level2
