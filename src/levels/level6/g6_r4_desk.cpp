/*
 * Feeds knob presses as "left" and "right" into a PressWindow built from the drawn order, and a
 * press that completes the match opens the PrizeLock after a short delay. The order comes from the
 * same Level6Codes call that the arrow tiles use, so clue and lock agree.
 */
#include "g6_r4_desk.h"

#include "Level6Codes.h"
#include "levels/common/PressButtons.h"

namespace game::level6 {

namespace {
const PrizeSetup kSetup{"puz_pass4", "g6_leaf", "g6_r4_desk_01"};
}

g6_r4_desk::g6_r4_desk(const rt::ClipInit& init) : PrizeLock(init, kSetup) {
    onState("wait", [this] { enterWait(); });
    setState("wait");
    hookTaps();
}

rt::Needs g6_r4_desk::needs() {
    rt::Needs n = needsOf(kSetup);
    n.child("btn_left").child("btn_right");
    return n;
}

// The knobs' glow is drawn fully transparent, and they still take taps.
void g6_r4_desk::enterWait() {
    for (const char* b : {"btn_left", "btn_right"})
        if (rt::DisplayObject* spot = child(b)) spot->alpha = 0;
    show("g6_leaf", false);
    // The order is drawn before the window is built from it; without a root it stays empty.
    if (_r) resultData = Level6Codes::leftRight(*_r, app().random());
    testData = common::PressWindow<std::string>(resultData);
}

void g6_r4_desk::onOtherTap(const std::string& name, rt::Event&) {
    if (name != "btn_left" && name != "btn_right") return;
    common::PressButtons::flash(*this, name, kLitMs);
    if (testData.press(name == "btn_left" ? "left" : "right")) openAfter(kOpenDelayMs);
}

}  // namespace game::level6
