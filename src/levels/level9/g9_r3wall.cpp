/*
 * Runs the cracked wall together with g9_mc_hammermv. The hammer used on frame 1 starts the swing,
 * not the break; the swing's frame 20 plays this wall from frame 2, and at kBroken it stops on the
 * button.
 */
#include "g9_r3wall.h"

namespace game::level9 {

rt::Needs g9_r3wall::needs() { return rt::Needs().child("area1").child("hammermv").child("g9_woodbtn").atLeast(kBroken); }

g9_r3wall::g9_r3wall(const rt::ClipInit& init) : Level9View(init) {
    addFrameScript(1, *this, [this] {
        // Using the hammer already counts as broken, so a wall rebuilt before the swing has struck
        // still shows the button.
        if (used("g9_hammer")) return gotoAndStop(kBroken);
        stop();
    });
    addFrameScript(kBroken, *this, [this] {
        stop();
        show("g9_woodbtn", !found("g9_woodbtn"));
    });
    hookTaps();
}

void g9_r3wall::onTap(const std::string& name, rt::Event&) {
    if (name == "g9_woodbtn") {
        pick("g9_woodbtn", 907);
    } else if (name == "area1" && currentFrame() == 1 && useSelected("g9_hammer", {}, {})) {
        if (rt::MovieClip* hammer = clip("hammermv")) hammer->gotoAndPlay(2);
    }
}

}  // namespace game::level9
