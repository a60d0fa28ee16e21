#pragma once
#include <nlohmann/json.hpp>

#include "runtime/Random.h"

namespace game {

// State a level keeps beyond its views: per-run fields (puzzle progress and
// codes, given their starting values again by every new run) or what lasts
// for the app's life. The root holds one of each kind a level registers.
class LevelState {
public:
    virtual ~LevelState() = default;
    // Every field by its name, for tests and the playtest probe.
    virtual nlohmann::json named() const { return nlohmann::json::object(); }

protected:
    // A code digit from 1 to n: the integer part of a uniform fraction times n, plus 1.
    static int draw(rt::Random& random, int n) {
        int v = static_cast<int>(random.uniform() * n) + 1;
        return v > n ? n : v;
    }
};

}  // namespace game
