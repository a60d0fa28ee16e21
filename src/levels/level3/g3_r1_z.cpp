/*
 * Takes a lock through wait, ready and open: one tap on area spends the moon-and-star, and another
 * opens it. The stick g3_ru can be picked independently of these states.
 */
#include "g3_r1_z.h"

namespace game::level3 {

rt::Needs g3_r1_z::needs() {
    return rt::Needs().child("area").child("g3_ru").child("g3_wrench").label("open").label("ready");
}

g3_r1_z::g3_r1_z(const rt::ClipInit& init) : View(init) {
    stop();
    show("g3_ru", !found("g3_ru"));
    // The wrench is shown or hidden as the opening passes frame 9, before it stops at frame 12.
    addFrameScript(kWrenchFrame, *this, [this] { show("g3_wrench", !found("g3_wrench")); });
    addFrameScript(kOpenStop, *this, [this] { stop(); });
    declareStates();
    setState("wait");
    hookTaps();
}

void g3_r1_z::declareStates() {
    onState("wait", [this] {
        // Only the use of the moon-and-star is looked up, so a view built later starts at ready
        // and is opened by a tap again.
        if (used("g3_starmoon")) return setState("ready");
        gotoAndStop(1);
    });
    onState("ready", [this] {
        gotoAndStop("ready");
    });
    onState("open", [this] {
        if (rt::DisplayObject* area = child("area")) area->mouseEnabled = false;
        gotoAndPlay("open");
    });
}

void g3_r1_z::onTap(const std::string& name, rt::Event&) {
    if (name == "area") {
        if (currentLabel() == "ready") return setState("open");
        if (state_ != "wait") return;
        if (!useSelected("g3_starmoon", "g3_r1_z_01", "g3_r1_z_02")) return;
        setState("ready");
    } else if (name == "g3_ru") {
        pick("g3_ru", "g3_r1_z_03");
    } else if (name == "g3_wrench") {
        pick("g3_wrench", "g3_r1_z_04");
    }
}

}  // namespace game::level3
