#pragma once
#include <string>
#include <vector>

#include "core/MainGame.h"

namespace game::level7 {

// What level 7 keeps for the run in the per-run store: its four codes, each
// drawn by whichever of its lock and its clue is seen first, and its flags.
// Without a root (a view built outside the game) codes are empty and flags false.
class Level7Store {
public:
    static constexpr const char* kWheelsCode = "g7.rooms.r3_gui.nums";
    static constexpr const char* kNineOrder = "g7.rooms.r1_xiezi.nums";
    static constexpr const char* kFiveOrder = "g7.rooms.r1_xiezi_top.nums";
    static constexpr const char* kStoneOrder = "g7.rooms.r4_bt.nums";
    static constexpr const char* kSnakeSolved = "g7.rooms.r1_snake.solved";
    static constexpr const char* kXieziSolved = "g7.rooms.r1_xiezi.solved";
    static constexpr const char* kLightSolved = "g7.rooms.r1_light.solved";
    static constexpr const char* kHandleDown = "g7.rooms.r2_lahua.down";
    static constexpr const char* kJOpen = "g7.rooms.r2_j.open";
    static constexpr const char* kWheelPrefix = "g7.r1_snake.nums.";

    static std::vector<int> wheelsCode(MainGame* r);  // four digits 0 to 9
    static std::vector<int> nineOrder(MainGame* r);   // 1 to 9, shuffled
    static std::vector<int> fiveOrder(MainGame* r);   // 1 to 5, shuffled
    static std::vector<int> stoneOrder(MainGame* r);  // 1 to 4, shuffled

    static bool flag(MainGame* r, const std::string& key);
    static void setFlag(MainGame* r, const std::string& key);
    // A puzzle solved while its view may already be gone: the flag is stored
    // and the sound played once, however many matches led here.
    static void solve(MainGame* r, const std::string& key, const std::string& sound);

private:
    static std::vector<int> shuffled(MainGame* r, const std::string& key, int count);
    static std::vector<int> numbers(const nlohmann::json& list);
};

}  // namespace game::level7
