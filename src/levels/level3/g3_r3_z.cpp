/*
 * Lets the missile play until g3_brick is used on area, then stores the stop under a key that
 * g3_r3 also reads. blocked_ is loaded from that store before the first state runs, so a later
 * visit in the same run finds the missile at rest.
 */
#include "g3_r3_z.h"

namespace game::level3 {

rt::Needs g3_r3_z::needs() { return rt::Needs().child("area").child("g3_brick").child("missle"); }

g3_r3_z::g3_r3_z(const rt::ClipInit& init) : View(init) {
    stop();
    blocked_ = _r && _r->getData(kBlockedKey, false) == true;
    if (rt::MovieClip* missile = clip("missle"))
        missile->addFrameScript(kRestFrame, *this, [this, missile] {
            // The missile plays on to its rest frame before it halts; while blocked_ is false it
            // passes this frame and keeps moving.
            if (blocked_) missile->stop();
        });
    declareStates();
    setState("wait");
    hookTaps();
}

void g3_r3_z::declareStates() {
    onState("wait", [this] {
        gotoAndStop(1);
        if (rt::MovieClip* missile = clip("missle"); missile && blocked_) missile->gotoAndStop(kRestFrame);
        show("g3_brick", used("g3_brick"));
        show("area", !used("g3_brick"));
    });
    onState("blocked", [this] {
        blocked_ = true;
        show("g3_brick", true);
        show("area", false);
    });
}

void g3_r3_z::onTap(const std::string& name, rt::Event&) {
    if (name != "area" || state_ != "wait") return;
    if (!useSelected("g3_brick", "g3_r3_z_01", "g3_r3_z_02")) return;
    setState("blocked");
    if (_r) _r->setData(kBlockedKey, true);
}

}  // namespace game::level3
