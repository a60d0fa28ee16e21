/*
 * Shows the eye lock shut or open from g9_r3y_op, and gives out the star. g9_mc_eyeblockon sets
 * that flag and plays this clip from frame 2, past the frame 1 check.
 */
#include "g9_mc_r3ymv.h"

namespace game::level9 {

g9_mc_r3ymv::g9_mc_r3ymv(const rt::ClipInit& init) : Level9View(init) {
    addFrameScript(1, *this, [this] {
        if (fields().g9_r3y_op) return gotoAndStop(kOpen);
        stop();
    });
    addFrameScript(kStarShows, *this, [this] { show("g9_star", !found("g9_star")); });
    addFrameScript(kOpen, *this, [this] {
        stop();
        // Repeated from kStarShows because the jump from frame 1 to kOpen skips frame 28, and a
        // star already taken must stay hidden.
        show("g9_star", !found("g9_star"));
    });
    hookTaps();
}

void g9_mc_r3ymv::onTap(const std::string& name, rt::Event&) {
    if (name == "g9_star") pick("g9_star", 909);
}

}  // namespace game::level9
