/*
 * Draws the random codes of a run and lists the run's fields as JSON. A new run comes from fresh,
 * which starts with the default values and lets drawCodes replace just the codes, so puzzle
 * progress begins at its defaults.
 */
#include "LevelFields.h"

namespace game {

namespace {
// Random 1 to n: the integer part of a uniform fraction times n, plus 1.
int draw(rt::Random& random, int n) {
    // For n = 8 a fraction of 0 gives 1 and 0.99 gives 7 + 1 = 8. Should the fraction reach 1, the
    // sum would be 9 and the next line holds it at 8.
    int v = static_cast<int>(random.uniform() * n) + 1;
    return v > n ? n : v;
}
}  // namespace

LevelFields LevelFields::fresh(rt::Random& random) {
    LevelFields f;
    f.drawCodes(random);
    return f;
}

// Takes twenty draws in a fixed order. A seeded source replays the same codes only while that
// order stands: a draw added in the middle shifts all later ones. Codes of levels 3 and 9 run from
// 1 to 9, the others from 1 to 8.
void LevelFields::drawCodes(rt::Random& random) {
    for (int* p : {&g2_p1, &g2_p2, &g2_p3, &g2_p4}) *p = draw(random, 8);
    for (int& p : g3_p1) p = draw(random, 9);
    for (int* p : {&g5_p1, &g5_p2, &g5_p3, &g5_p4}) *p = draw(random, 8);
    for (int* p : {&g9_box_p1, &g9_box_p2, &g9_box_p3, &g9_box_p4}) *p = draw(random, 9);
    for (int* p : {&g10_box_p1, &g10_box_p2, &g10_box_p3, &g10_box_p4}) *p = draw(random, 8);
}

// A copy, so changing the result leaves the run alone. Pairs that start with a string make a JSON
// object, in which g3_p1 becomes an array of four numbers. A new field shows up here only once it
// is added by hand.
nlohmann::json LevelFields::named() const {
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
        {"g3_p1", g3_p1},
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

}  // namespace game
