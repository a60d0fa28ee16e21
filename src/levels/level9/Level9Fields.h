#pragma once
#include <memory>
#include <string>

#include "core/LevelState.h"
#include "runtime/Random.h"

namespace game::level9 {

// What level 9 keeps for the run beyond its views: leaving the level and
// entering it again finds them as they were; a new run draws them anew.
struct Level9Fields : LevelState {
    int g9_r1top_p1 = 0, g9_r1top_p2 = 0, g9_r1top_p3 = 0, g9_r1top_p4 = 0;
    bool g9_r1top_op = false;
    int g9_s1_i = 1, g9_s2_i = 1, g9_s3_i = 1;
    bool g9_r3y_op = false;
    std::string g9_fish_str = "a";
    bool g9_fish_op = false;
    std::string g9_yy_str = "a";
    bool g9_r3wy_op = false;
    int g9_box_p1 = 1, g9_box_p2 = 1, g9_box_p3 = 1, g9_box_p4 = 1;

    static std::unique_ptr<Level9Fields> fresh(rt::Random& random);
    nlohmann::json named() const override;
};

}  // namespace game::level9
