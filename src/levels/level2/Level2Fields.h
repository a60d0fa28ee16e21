#pragma once
#include <memory>
#include <string>

#include "core/LevelState.h"
#include "runtime/Random.h"

namespace game::level2 {

// What level 2 keeps for the run beyond its views: leaving the level and
// entering it again finds them as they were; a new run draws them anew.
struct Level2Fields : LevelState {
    int g2_j1 = 0, g2_j2 = 0, g2_j3 = 0;
    bool g2_r2quan_ok = false;
    std::string g2_r2deskstr = "a";
    int g2_pp1 = 1, g2_pp2 = 1, g2_pp3 = 1, g2_pp4 = 1;
    bool r2bb_op = false;
    std::string g2_arrstr = "a";
    bool g2_r4boxop = false;
    int g2_p1 = 1, g2_p2 = 1, g2_p3 = 1, g2_p4 = 1;

    static std::unique_ptr<Level2Fields> fresh(rt::Random& random);
    nlohmann::json named() const override;
};

}  // namespace game::level2
