/*
 * Flips between two frames on a tap. The script of frame 1 runs at each return to it, so a button
 * already picked up stays hidden.
 */
#include "r1_tan.h"

namespace game::level1 {

rt::Needs r1_tan::needs() { return rt::Needs().child("turn_tan1").child("g1_btn").atLeast(2); }

r1_tan::r1_tan(const rt::ClipInit& init) : View(init) {
    addFrameScript(1, *this, [this] {
        stop();
        show("g1_btn", !found("g1_btn"));
    });
    addFrameScript(2, *this, [this] { stop(); });
    hookTaps();
}

void r1_tan::onTap(const std::string& name, rt::Event&) {
    if (name == "turn_tan1") gotoAndStop(currentFrame() == 1 ? 2 : 1);
    else if (name == "g1_btn") pick("g1_btn", 1);
}

}  // namespace game::level1
