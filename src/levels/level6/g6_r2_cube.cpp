/*
 * Runs a puzzle of nine buttons that answers once the block is in. "wait" sets the area, the block
 * and the buttons from whether the block was used, and placing it leads to "ready". Each press
 * after that is passed by name to testData, and the press that completes the order opens the cube
 * at once.
 */
#include "g6_r2_cube.h"

#include "levels/common/PressButtons.h"

namespace game::level6 {

namespace {
const PrizeSetup kSetup{"puz_pass1", "g6_hu", "g6_r2_cube_02"};
constexpr int kButtons = 9;
}  // namespace

// Matched against the names of the tapped buttons, so each entry must be one of b1 to b9.
const std::vector<std::string> g6_r2_cube::resultData{"b8", "b3", "b5", "b9", "b4"};

g6_r2_cube::g6_r2_cube(const rt::ClipInit& init) : PrizeLock(init, kSetup) {
    onState("wait", [this] { enterWait(); });
    onState("ready", [this] {
        show("area", false);
        show("block", true);
    });
    setState("wait");
    hookTaps();
}

rt::Needs g6_r2_cube::needs() {
    rt::Needs n = needsOf(kSetup);
    n.child("area").child("block");
    for (int k = 1; k <= kButtons; ++k) n.child("b" + std::to_string(k) + "/symbol");
    return n;
}

// Button k shows symbol k; each takes taps as a whole and rests on frame 1.
void g6_r2_cube::enterWait() {
    show("g6_hu", false);
    show("area", !used("g6_block"));
    showWhileUsed({{"block", "g6_block"}});
    for (int k = 1; k <= kButtons; ++k) {
        rt::MovieClip* b = clip("b" + std::to_string(k));
        if (!b) continue;
        if (auto* symbol = b->childAs<rt::MovieClip>("symbol")) symbol->gotoAndStop(k);
        common::PressButtons::rest(*this, b);
    }
}

void g6_r2_cube::onOtherTap(const std::string& name, rt::Event&) {
    if (name == "area") {
        if (useSelected("g6_block", {}, "g6_r2_cube_01")) setState("ready");
        return;
    }
    // A result of 0 means the name is none of b1 to b9. The block's use is asked rather than the
    // state, because a later visit stays in "wait" with the block already in place.
    if (numbered(name, "b", 1, kButtons) == 0 || !used("g6_block")) return;
    common::PressButtons::playOnce(clip(name));
    if (testData.press(name)) setState("open");
}

}  // namespace game::level6
