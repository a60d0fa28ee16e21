#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/MainGame.h"

namespace game::level6 {

// The level's codes, each read through the per-run store with a fresh draw
// as the default, so that whichever of its two views is built first fixes it
// for the run: the clue and its lock always agree.
class Level6Codes {
public:
    // Four digits 0 to 9: the paper in the cabinet, the wheels of the strongbox.
    static nlohmann::json wheelCode(MainGame& root, rt::Random& random);
    // Buttons 1 to 4 in a shuffled order: the glyph tiles, the flower panel.
    static std::vector<int> buttonOrder(MainGame& root, rt::Random& random);
    // Seven "left" or "right": the arrow tiles by the swan door, the desk.
    static std::vector<std::string> leftRight(MainGame& root, rt::Random& random);
    // The handle box's fixed order, kept in the store like the drawn ones.
    static std::vector<int> handleOrder(MainGame& root);
    // "3,0,7,1": the code's digits joined by commas, no blanks.
    static std::string joined(const nlohmann::json& code);

    static const std::vector<int> kHandleOrder;

private:
    static std::vector<int> numbers(const nlohmann::json& list);
};

}  // namespace game::level6
