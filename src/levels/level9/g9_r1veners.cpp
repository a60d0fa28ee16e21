/*
 * Flips the head between frame 1 and frame 2, where the crystal can be picked. The turn is not
 * recorded, but the pick is.
 */
#include "g9_r1veners.h"

namespace game::level9 {

rt::Needs g9_r1veners::needs() { return rt::Needs().child("area1").child("area2").child("g9_crstal").atLeast(2); }

g9_r1veners::g9_r1veners(const rt::ClipInit& init) : Level9View(init) {
    addFrameScript(1, *this, [this] { stop(); });
    addFrameScript(2, *this, [this] {
        stop();
        // Checked on every arrival at frame 2, so turning the head back and forth does not bring
        // back a crystal already taken.
        show("g9_crstal", !found("g9_crstal"));
    });
    hookTaps();
}

void g9_r1veners::onTap(const std::string& name, rt::Event&) {
    if (name == "area1" && currentFrame() == 1) gotoAndStop(2);
    else if (name == "area2" && currentFrame() == 2) gotoAndStop(1);
    else if (name == "g9_crstal") pick("g9_crstal", 901);
}

}  // namespace game::level9
