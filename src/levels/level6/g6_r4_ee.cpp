/*
 * Shows the left and right order as arrows, one pair of clips per place with at most one of the
 * pair visible.
 */
#include "g6_r4_ee.h"

#include "Level6Codes.h"

namespace game::level6 {

namespace {
const DoorSetup kSetup{"g6_ee", "g6_r4_ee_01", "ee", "g6_pyramid", "g6_r4_ee_02", "door_op6", true};
constexpr int kTiles = 7;
}  // namespace

// begin() runs in this body because a virtual call made from the base constructor would not reach
// this class's onWait.
g6_r4_ee::g6_r4_ee(const rt::ClipInit& init) : IndentedDoor(init, kSetup) { begin(); }

rt::Needs g6_r4_ee::needs() {
    rt::Needs n = needsOf(kSetup);
    for (int i = 0; i < kTiles; ++i) n.child("left_" + std::to_string(i)).child("right_" + std::to_string(i));
    return n;
}

void g6_r4_ee::onWait() {
    if (_r) resultData = Level6Codes::leftRight(*_r, app().random());
    for (int i = 0; i < kTiles; ++i) {
        // A place past the end of the order gets an empty word, which hides both of its arrows.
        const std::string word = i < static_cast<int>(resultData.size()) ? resultData[i] : std::string();
        show("left_" + std::to_string(i), word == "left");
        show("right_" + std::to_string(i), word == "right");
    }
}

}  // namespace game::level6
