/*
 * Waits on frame 1 until g2_r2quan plays it, or jumps straight to frame 30 when g2_r2quan_ok was
 * set on an earlier visit. There g2_ypiece shows until found and can be taken.
 */
#include "g2_r2quanmv.h"

namespace game::level2 {

namespace {
constexpr int kOpenFrame = 30;
}

rt::Needs g2_r2quanmv::needs() { return rt::Needs().child("g2_ypiece"); }

g2_r2quanmv::g2_r2quanmv(const rt::ClipInit& init) : Level2View(init) {
    addFrameScript(1, *this, [this] {
        stop();
        if (_r && fields().g2_r2quan_ok) gotoAndStop(kOpenFrame);
    });
    addFrameScript(kOpenFrame, *this, [this] {
        stop();
        show("g2_ypiece", !found("g2_ypiece"));
    });
    hookTaps();
}

void g2_r2quanmv::onTap(const std::string& name, rt::Event&) {
    if (name == "g2_ypiece" && currentFrame() == kOpenFrame) pick("g2_ypiece", 211);
}

}  // namespace game::level2
