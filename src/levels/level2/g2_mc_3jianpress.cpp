/*
 * Plays a ring key down to frame 10, where it stays, and sets its run field to 1 for g2_r2quan to
 * poll.
 */
#include "g2_mc_3jianpress.h"

namespace game::level2 {

namespace {
constexpr int kDownFrame = 10;
}

g2_mc_3jianpress::g2_mc_3jianpress(const rt::ClipInit& init) : Level2View(init) {
    addFrameScript(1, *this, [this] { stop(); });
    addFrameScript(kDownFrame, *this, [this] { stop(); });
    hookTaps();
}

// Key 1, 2 or 3 by the class's last character ("g2_mc_3jianpress2" is key 2).
int* g2_mc_3jianpress::field() {
    if (!_r) return nullptr;
    std::string cls = className();
    char last = cls.empty() ? ' ' : cls.back();
    if (last == '2') return &fields().g2_j2;
    if (last == '3') return &fields().g2_j3;
    // Other endings count as key 1, as the plain class name ends in "s".
    return &fields().g2_j1;
}

void g2_mc_3jianpress::onTap(const std::string& name, rt::Event&) {
    // A key already down is off frame 1 and ignores taps.
    if (name != "area1" || currentFrame() != 1 || !used("g2_amulet")) return;
    if (int* f = field()) *f = 1;
    gotoAndPlay(2);
}

}  // namespace game::level2
