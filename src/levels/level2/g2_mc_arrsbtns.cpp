/*
 * Adds a digit to g2_arrstr at each tap and plays the press once, back to frame 1. g2_r4box polls
 * the string's end.
 */
#include "g2_mc_arrsbtns.h"

namespace game::level2 {

g2_mc_arrsbtns::g2_mc_arrsbtns(const rt::ClipInit& init) : Level2View(init) {
    addFrameScript(1, *this, [this] { stop(); });
    addFrameScript(totalFrames(), *this, [this] { gotoAndStop(1); });
    hookTaps();
}

// Button 1, 2 or 3 by the class's last character ("g2_mc_arrsbtns3" is button 3).
char g2_mc_arrsbtns::digit() const {
    std::string cls = className();
    char last = cls.empty() ? ' ' : cls.back();
    return last == '2' || last == '3' ? last : '1';
}

void g2_mc_arrsbtns::onTap(const std::string& name, rt::Event&) {
    if (name != "area1" || !_r) return;
    fields().g2_arrstr += digit();
    // A tap during the animation also counts and restarts it.
    gotoAndPlay(2);
}

}  // namespace game::level2
