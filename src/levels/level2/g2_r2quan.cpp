/*
 * Takes g2_amulet on frame 1, then polls on frame 2 until all three g2_j fields are 1, and plays
 * the flake clip open.
 */
#include "g2_r2quan.h"

namespace game::level2 {

rt::Needs g2_r2quan::needs() { return rt::Needs().child("quanmv"); }

g2_r2quan::g2_r2quan(const rt::ClipInit& init) : Level2View(init) {
    addFrameScript(1, *this, [this] {
        stop();
        if (used("g2_amulet")) gotoAndStop(2);
    });
    addFrameScript(2, *this, [this] {
        stop();
        if (_r && !fields().g2_r2quan_ok) startCheck([this] { test(); });
    });
    hookTaps();
}

void g2_r2quan::onTap(const std::string& name, rt::Event&) {
    if (name == "area1" && currentFrame() == 1 && useSelected("g2_amulet", 215, 235)) gotoAndStop(2);
}

void g2_r2quan::test() {
    if (!_r || fields().g2_j1 != 1 || fields().g2_j2 != 1 || fields().g2_j3 != 1) return;
    // The stored flag keeps frame 2 from polling again and lets quanmv start open on later visits.
    fields().g2_r2quan_ok = true;
    sound("puz_pass3");
    stopPoll();
    if (rt::MovieClip* flake = clip("quanmv")) flake->gotoAndPlay(2);
}

}  // namespace game::level2
