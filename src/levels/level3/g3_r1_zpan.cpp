/*
 * Opens with the wrench to offer g3_feng. The opening plays from its label to frame 28, while a
 * view built after the wrench was used goes there directly.
 */
#include "g3_r1_zpan.h"

namespace game::level3 {

rt::Needs g3_r1_zpan::needs() { return rt::Needs().child("g3_feng").label("open"); }

g3_r1_zpan::g3_r1_zpan(const rt::ClipInit& init) : View(init) {
    stop();
    addFrameScript(kOpenStop, *this, [this] {
        stop();
        show("g3_feng", !found("g3_feng"));
    });
    declareStates();
    setState("wait");
    hookTaps();
}

void g3_r1_zpan::declareStates() {
    onState("wait", [this] {
        gotoAndStop(used("g3_wrench") ? kOpenStop : 1);
    });
    onState("open", [this] {
        sound("door_op3");
        gotoAndPlay("open");
    });
}

void g3_r1_zpan::onTap(const std::string& name, rt::Event&) {
    // The wait state also covers a pan that is already open, so the wrench's use is checked
    // besides the state.
    if (name == "area" && state_ == "wait" && !used("g3_wrench")) {
        if (!useSelected("g3_wrench", "g3_r1_zpan_01", "g3_r1_zpan_02")) return;
        setState("open");
    } else if (name == "g3_feng") {
        pick("g3_feng", "g3_r1_zpan_03");
    }
}

}  // namespace game::level3
