#pragma once
#include <memory>
#include <string>

#include "core/LevelState.h"
#include "runtime/Random.h"

namespace game::level10 {

// What level 10 keeps for the run beyond its views: leaving the level and
// entering it again finds them as they were; a new run draws them anew.
struct Level10Fields : LevelState {
    std::string g10_sx_str = "a";
    bool g10_r2wy_op = false;
    int g10_p_i1 = 1, g10_p_i2 = 1, g10_p_i3 = 1, g10_p_i4 = 1;
    bool g10_r3f_op = false;
    std::string g10_tri_str = "a";
    bool g10_tri_op = false;
    int g10_box_p1 = 1, g10_box_p2 = 1, g10_box_p3 = 1, g10_box_p4 = 1;

    static std::unique_ptr<Level10Fields> fresh(rt::Random& random);
    nlohmann::json named() const override;
};

}  // namespace game::level10
