/*
 * Shows the items used in the room and runs the exit door, whose open state is the frame
 * kOpenFrame. The door is rebuilt from used("g1_doorkey"), so it stays open on a later visit.
 */
#include "r4.h"

namespace game::level1 {

rt::Needs r4::needs() { return rt::Needs().child("area").atLeast(kOpenFrame); }

r4::r4(const rt::ClipInit& init) : View(init) {
    stop();
    showWhileUsed({{"g1_lasou", "g1_lasou"}, {"g1_wheelhandle", "g1_wheelhandle"}});
    show("area", !used("g1_doorkey"));
    if (used("g1_doorkey")) gotoAndStop(kOpenFrame);
    hookTaps();
}

void r4::onTap(const std::string& name, rt::Event&) {
    if (name == "area" && currentFrame() != kOpenFrame) {
        // A failed use leaves the door and its hot spot as they were, ready for another try.
        if (!useSelected("g1_doorkey", 29, 33)) return;
        sound("door_op1");
        show("area", false);
        gotoAndStop(kOpenFrame);
    } else if (name == "doorop" && _r) {
        _r->nextlevel();
    }
}

}  // namespace game::level1
