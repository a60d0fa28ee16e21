/*
 * Leads the stove through four resting frames: 1 waits for g2_lxg, 2 for a tap on area2, 20 for
 * g2_qian, and 25 offers g2_qian2. Each tap area works only on its own frame.
 */
#include "g2_mc_yymv.h"

namespace game::level2 {

namespace {
constexpr int kOpenFrame = 20, kHotFrame = 25;
}

rt::Needs g2_mc_yymv::needs() { return rt::Needs().child("g2_qian2"); }

g2_mc_yymv::g2_mc_yymv(const rt::ClipInit& init) : Level2View(init) {
    addFrameScript(1, *this, [this] {
        stop();
        // On a later visit the stove is set but closed again, so area2 must be tapped once more.
        if (used("g2_lxg")) gotoAndStop(2);
    });
    addFrameScript(2, *this, [this] { stop(); });
    addFrameScript(kOpenFrame, *this, [this] { onOpened(); });
    addFrameScript(kHotFrame, *this, [this] {
        stop();
        show("g2_qian2", !found("g2_qian2"));
    });
    hookTaps();
}

void g2_mc_yymv::onOpened() {
    // With the stick already in, opening skips the wait on frame 20.
    if (used("g2_qian")) return gotoAndStop(kHotFrame);
    stop();
}

void g2_mc_yymv::onTap(const std::string& name, rt::Event&) {
    int f = currentFrame();
    if (name == "area1" && f == 1) {
        if (useSelected("g2_lxg", 223, {})) gotoAndStop(2);
    } else if (name == "area2" && f == 2) {
        gotoAndPlay(3);
    } else if (name == "area3" && f == kOpenFrame) {
        if (useSelected("g2_qian", 224, 226)) gotoAndPlay(kHotFrame);
    } else if (name == "g2_qian2" && f == kHotFrame) {
        pick("g2_qian2", 225);
    }
}

}  // namespace game::level2
