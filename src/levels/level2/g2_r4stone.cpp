/*
 * Rests on frame 1 until area1 is tapped, then plays to frame 25, setting p1 to p4 on the way at
 * frames 10, 13, 19 and 25.
 */
#include "g2_r4stone.h"

namespace game::level2 {

g2_r4stone::g2_r4stone(const rt::ClipInit& init) : Level2View(init) {
    addFrameScript(1, *this, [this] { stop(); });
    addFrameScript(10, *this, [this] { showDigit("p1", _r ? fields().g2_p1 : 1); });
    addFrameScript(13, *this, [this] { showDigit("p2", _r ? fields().g2_p2 : 1); });
    addFrameScript(19, *this, [this] { showDigit("p3", _r ? fields().g2_p3 : 1); });
    addFrameScript(25, *this, [this] {
        stop();
        showDigit("p4", _r ? fields().g2_p4 : 1);
    });
    hookTaps();
}

// The digit is used as a frame number, so 7 rests the clip on its frame 7.
void g2_r4stone::showDigit(const char* clipName, int digit) {
    if (rt::MovieClip* p = clip(clipName)) p->gotoAndStop(digit);
}

void g2_r4stone::onTap(const std::string& name, rt::Event&) {
    if (name == "area1" && currentFrame() == 1) gotoAndPlay(2);
}

}  // namespace game::level2
