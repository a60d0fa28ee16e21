#pragma once
#include <memory>
#include <string>

#include "core/LevelState.h"
#include "runtime/Random.h"

namespace game::level5 {

// What level 5 keeps for the run beyond its views: leaving the level and
// entering it again finds them as they were; a new run draws them anew.
struct Level5Fields : LevelState {
    int g5_arrorders = 1;
    int g5_aj1 = 0, g5_aj2 = 0, g5_aj3 = 0, g5_aj4 = 0;
    int g5_q1 = 1, g5_q2 = 1, g5_q3 = 1;
    bool g5_wolfclick = false;
    int g5_pp1 = 0, g5_pp2 = 0, g5_pp3 = 0, g5_pp4 = 0;
    std::string g5_bstr = "a";
    int g5_p1 = 1, g5_p2 = 1, g5_p3 = 1, g5_p4 = 1;

    static std::unique_ptr<Level5Fields> fresh(rt::Random& random);
    nlohmann::json named() const override;
};

}  // namespace game::level5
