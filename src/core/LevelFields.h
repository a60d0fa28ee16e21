#pragma once
#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/Random.h"

namespace game {

// Puzzle progress and random codes of levels 2, 3, 5, 9 and 10 that last for
// one run: leaving a level and entering it again finds them as they were.
// The level views read and write them directly through the root.
struct LevelFields {
    // Level 2
    int g2_j1 = 0, g2_j2 = 0, g2_j3 = 0;
    bool g2_r2quan_ok = false;
    std::string g2_r2deskstr = "a";
    int g2_pp1 = 1, g2_pp2 = 1, g2_pp3 = 1, g2_pp4 = 1;
    bool r2bb_op = false;
    std::string g2_arrstr = "a";
    bool g2_r4boxop = false;
    int g2_p1 = 1, g2_p2 = 1, g2_p3 = 1, g2_p4 = 1;
    // Level 3
    std::array<int, 4> g3_p1{1, 1, 1, 1};
    // Level 5
    int g5_arrorders = 1;
    int g5_aj1 = 0, g5_aj2 = 0, g5_aj3 = 0, g5_aj4 = 0;
    int g5_q1 = 1, g5_q2 = 1, g5_q3 = 1;
    bool g5_wolfclick = false;
    int g5_pp1 = 0, g5_pp2 = 0, g5_pp3 = 0, g5_pp4 = 0;
    std::string g5_bstr = "a";
    int g5_p1 = 1, g5_p2 = 1, g5_p3 = 1, g5_p4 = 1;
    // Level 9
    int g9_r1top_p1 = 0, g9_r1top_p2 = 0, g9_r1top_p3 = 0, g9_r1top_p4 = 0;
    bool g9_r1top_op = false;
    int g9_s1_i = 1, g9_s2_i = 1, g9_s3_i = 1;
    bool g9_r3y_op = false;
    std::string g9_fish_str = "a";
    bool g9_fish_op = false;
    std::string g9_yy_str = "a";
    bool g9_r3wy_op = false;
    int g9_box_p1 = 1, g9_box_p2 = 1, g9_box_p3 = 1, g9_box_p4 = 1;
    // Level 10
    std::string g10_sx_str = "a";
    bool g10_r2wy_op = false;
    int g10_p_i1 = 1, g10_p_i2 = 1, g10_p_i3 = 1, g10_p_i4 = 1;
    bool g10_r3f_op = false;
    std::string g10_tri_str = "a";
    bool g10_tri_op = false;
    int g10_box_p1 = 1, g10_box_p2 = 1, g10_box_p3 = 1, g10_box_p4 = 1;

    // Start values with every random code drawn anew: what a new run gets.
    static LevelFields fresh(rt::Random& random);
    // Every field by its name, for tests and the playtest probe.
    nlohmann::json named() const;

private:
    void drawCodes(rt::Random& random);
};

}  // namespace game
