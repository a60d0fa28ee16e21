#pragma once
#include <array>
#include <memory>
#include <vector>

#include "core/LevelState.h"
#include "runtime/Random.h"

namespace game::level3 {

// What level 3 keeps for the run beyond its views: leaving the level and
// entering it again finds them as they were; a new run draws them anew.
struct Level3Fields : LevelState {
    std::array<int, 4> g3_p1{1, 1, 1, 1};

    static std::unique_ptr<Level3Fields> fresh(rt::Random& random);
    nlohmann::json named() const override;
};

// What level 3 keeps for the app's life: r3-wb's last presses.
struct Level3Lasting : LevelState {
    std::vector<int> g3_r3_wb_presses;
};

}  // namespace game::level3
