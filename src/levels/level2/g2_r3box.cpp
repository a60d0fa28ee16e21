/*
 * Starts closed on frame 1, takes g2_key1 at area1 and plays to frame 5, where g2_saizi can be
 * taken.
 */
#include "g2_r3box.h"

namespace game::level2 {

namespace {
constexpr int kOpenFrame = 5;
}

rt::Needs g2_r3box::needs() { return rt::Needs().child("g2_saizi"); }

g2_r3box::g2_r3box(const rt::ClipInit& init) : Level2View(init) {
    addFrameScript(1, *this, [this] { stop(); });
    addFrameScript(kOpenFrame, *this, [this] {
        stop();
        // Both ways of opening end on this frame, so the lid's visibility is decided here for
        // both.
        show("g2_saizi", !found("g2_saizi"));
    });
    hookTaps();
}

void g2_r3box::onTap(const std::string& name, rt::Event&) {
    if (name == "area1" && currentFrame() == 1) {
        // Unlocked before: straight to the open cabinet, without the opening.
        if (used("g2_key1")) return gotoAndStop(kOpenFrame);
        if (useSelected("g2_key1", 218, 236)) gotoAndPlay(2);
    } else if (name == "g2_saizi" && currentFrame() == kOpenFrame) {
        pick("g2_saizi", 205);
    }
}

}  // namespace game::level2
