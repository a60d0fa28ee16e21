/*
 * The clip rests shut on frame 1 until the star is used, then plays from frame 2 into its endless
 * loop; built again with the star already used, it jumps straight to the loop.
 */
#include "g9_r4gui.h"

namespace game::level9 {

rt::Needs g9_r4gui::needs() { return rt::Needs().child("area1").child("ct").atLeast(kLoopTo); }

g9_r4gui::g9_r4gui(const rt::ClipInit& init) : Level9View(init) {
    addFrameScript(1, *this, [this] {
        if (used("g9_star")) return gotoAndPlay(kLoopFrom);
        stop();
    });
    addFrameScript(kLoopTo, *this, [this] { gotoAndPlay(kLoopFrom); });
    hookTaps();
}

void g9_r4gui::onTap(const std::string& name, rt::Event&) {
    // Past frame 1 the cabinet is already open or opening, so a tap must not restart it.
    if (name != "area1" || currentFrame() != 1) return;
    if (!useSelected("g9_star", 910, {})) return;
    gotoAndPlay(2);
    sound("puz_pass3");
}

}  // namespace game::level9
