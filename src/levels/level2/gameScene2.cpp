#include "gameScene2.h"

#include <array>

namespace game::level2 {

gameScene2::gameScene2(const rt::ClipInit& init) : Scene(init) {
    fillTriggers();
    fillArrows();
    curRoom = "r1";
}

// A trigger "t_r1ball" in room "r1" opens the close-up "r1ball".
void gameScene2::fillTriggers() {
    constexpr std::array<std::array<const char*, 2>, 15> kTriggers{{
        {"r1", "r1ball"},  {"r1", "r1box"},     {"r1", "r1top"},   {"r2", "r2basebox"}, {"r2", "r2qian"},
        {"r2", "r2quan"},  {"r2", "r2yy"},      {"r3", "r3box"},   {"r3", "r3top"},     {"r3", "r3zu1"},
        {"r3", "r3zu2"},   {"r4", "r4box"},     {"r4", "r4desk"},  {"r4", "r4stone"},   {"r4", "r4doortop"},
    }};
    for (const auto& [room, label] : kTriggers) triggerData[std::string(room) + ".t_" + label] = label;
}

void gameScene2::fillArrows() {
    constexpr std::array<const char*, 4> kRing{"r1", "r2", "r3", "r4"};
    for (size_t k = 0; k < kRing.size(); ++k) {
        std::string room = kRing[k];
        arrowData[room + ".a_right"] = kRing[(k + 1) % kRing.size()];
        arrowData[room + ".a_left"] = kRing[(k + kRing.size() - 1) % kRing.size()];
    }
}

}  // namespace game::level2
