/*
 * Hides the parts whose items have been used and runs the exit door. The key starts the animation
 * from frame 1, and a tap on the doorway then asks for the next level.
 */
#include "g7_r3.h"

namespace game::level7 {

g7_r3::g7_r3(const rt::ClipInit& init) : View(init) {
    stop();
    for (auto [part, item] : {std::pair{"hearts", "g7_arrow"}, {"stone", "g7_stongarrow"}, {"gui", "g7_starr"},
                              {"wb", "g7_fw"}})
        show(part, !used(item));
    addFrameScript(totalFrames(), [this] {
        stop();
        mouseChildren = true;
    });
    // With the key already used, the door stands open at once.
    if (used("g7_doorkey")) gotoAndStop(totalFrames());
    hookTaps();
}

rt::Needs g7_r3::needs() {
    return rt::Needs().child("area").child("doorop").child("hearts").child("stone").child("gui").child("wb").atLeast(
        kOpenFrame);
}

void g7_r3::onTap(const std::string& name, rt::Event&) {
    if (name == "area" && currentFrame() == 1) {
        if (!selected("g7_doorkey")) return say("g7_r3_01");
        sound("door_op5");
        // Taps on the children stay off while the door moves; the script on the last frame turns
        // them on again.
        mouseChildren = false;
        play();
        bar()->useItem("g7_doorkey", {});
    } else if (name == "doorop" && _r) {
        _r->nextlevel();
    }
}

}  // namespace game::level7
