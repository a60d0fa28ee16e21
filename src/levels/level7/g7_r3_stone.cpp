#include "g7_r3_stone.h"

#include "Level7Store.h"
#include "levels/common/PressButtons.h"

namespace game::level7 {

common::SocketSetup g7_r3_stone::setup() {
    return {.item = "g7_stongarrow", .missingText = "g7_r3_stone_01", .placed = "btn_2", .opener = "-",
            .prize = "g7_ybtn", .prizeText = "g7_r3_stone_02", .openFrom = 1, .opened = kFrames, .playsOpen = true,
            .openState = "open", .revisit = common::SocketSetup::Revisit::Closed, .openSound = "bgm_ok",
            .prizeFrom = kRevealFrame};
}

// The round button comes into view on frame 10 of the opening.
g7_r3_stone::g7_r3_stone(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

rt::Needs g7_r3_stone::needs() {
    rt::Needs n = needsOf(setup());
    for (int k = 1; k <= kButtons; ++k) n.child("btn_" + std::to_string(k));
    return n.atLeast(kFrames);
}

// The order is read again on every visit, and the window starts empty.
void g7_r3_stone::onWait() {
    testData = common::PressWindow<int>(Level7Store::stoneOrder(_r));
    for (int k = 1; k <= kButtons; ++k) common::PressButtons::rest(*this, clip("btn_" + std::to_string(k)));
}

bool g7_r3_stone::buttonIn() {
    rt::DisplayObject* b = child("btn_2");
    return b && b->visible;
}

// The solution is not kept, so a delay still waiting when the view goes dies with it.
void g7_r3_stone::onOtherTap(const std::string& name, rt::Event&) {
    int n = numbered(name, "btn_", 1, kButtons);
    if (!n || !buttonIn() || !inState({"wait", "ready"})) return;
    common::PressButtons::playOnce(clip(name));
    if (testData.press(n)) laterOnce("open", kOpenDelayMs, [this] { open(); });
}

}  // namespace game::level7
