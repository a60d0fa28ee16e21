/*
 * Runs the black button's seat as a small state machine on frames: 1 is empty, 2 is placed, and 3
 * to 15 is a press that falls back to 2, ready for another.
 */
#include "g9_mcwoodbtnon.h"

namespace game::level9 {

g9_mcwoodbtnon::g9_mcwoodbtnon(const rt::ClipInit& init) : Level9View(init) {
    addFrameScript(1, *this, [this] {
        if (used("g9_woodbtn")) return gotoAndStop(kPlaced);
        stop();
    });
    addFrameScript(kPlaced, *this, [this] { stop(); });
    addFrameScript(kPressed, *this, [this] {
        // This visibility is not kept in the run fields, so a newly built g9_r2ct hides the
        // compartment again.
        if (rt::MovieClip* ct = inScene("r2ct/ct")) ct->visible = true;
        gotoAndStop(kPlaced);
    });
    hookTaps();
}

void g9_mcwoodbtnon::onTap(const std::string& name, rt::Event&) {
    if (name == "area1" && currentFrame() == 1) {
        if (useSelected("g9_woodbtn", 905, {})) gotoAndStop(kPlaced);
    } else if (name == "area2" && currentFrame() == kPlaced) {
        gotoAndPlay(kPlaced + 1);
    }
}

}  // namespace game::level9
