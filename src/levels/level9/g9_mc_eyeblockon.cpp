/*
 * Runs the eye button, which compares the dial faces kept by g9_r3y in the run fields and, when
 * they match, plays its press. The press reaches kOpens, where the lock is marked open and its
 * opening clip starts.
 */
#include "g9_mc_eyeblockon.h"

namespace game::level9 {

g9_mc_eyeblockon::g9_mc_eyeblockon(const rt::ClipInit& init) : Level9View(init) {
    addFrameScript(1, *this, [this] { stop(); });
    addFrameScript(kOpens, *this, [this] {
        // The flag is set whether or not the opening clip is on show, since later builds of the
        // lock and of the room read the flag and not the clip.
        fields().g9_r3y_op = true;
        if (rt::MovieClip* opening = inScene("r3y/mv")) opening->gotoAndPlay(2);
    });
    hookTaps();
}

bool g9_mc_eyeblockon::dialsSet() {
    const Level9Fields& f = fields();
    return f.g9_s1_i == kDials[0] && f.g9_s2_i == kDials[1] && f.g9_s3_i == kDials[2];
}

void g9_mc_eyeblockon::onTap(const std::string& name, rt::Event&) {
    if (name != "area1" || !dialsSet()) return;
    sound("door_op6");
    gotoAndPlay(2);
}

}  // namespace game::level9
