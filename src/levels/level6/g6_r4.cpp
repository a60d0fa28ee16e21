/*
 * Frame 1 holds the door shut and the last frame holds it open; the key's use plays the frames
 * between.
 */
#include "g6_r4.h"

namespace game::level6 {

g6_r4::g6_r4(const rt::ClipInit& init) : View(init) {
    stop();
    showWhileUsed({{"g6_flower", "g6_flower"}, {"g6_ee", "g6_ee"}});
    addFrameScript(totalFrames(), *this, [this] { stop(); });
    onState("open", [this] {
        sound("door_op6");
        play();
    });
    // A return visit jumps to the end without entering "open", so the sound and the movement do
    // not repeat.
    if (used("g6_doorkey")) gotoAndStop(totalFrames());
    hookTaps();
}

rt::Needs g6_r4::needs() {
    rt::Needs n;
    n.child("area").child("doorop").child("g6_flower").child("g6_ee").atLeast(2);
    return n;
}

void g6_r4::onTap(const std::string& name, rt::Event&) {
    if (name == "area") {
        if (useSelected("g6_doorkey", {}, "g6_r4_01")) setState("open");
    } else if (name == "doorop" && _r) {
        _r->nextlevel();
    }
}

}  // namespace game::level6
