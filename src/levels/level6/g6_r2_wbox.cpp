/*
 * Takes a box from "wait" to "ready" when the handle goes in, and to "open" when the handle is
 * tapped. A later visit reads back only the handle's use, so the box stands at "ready" and has to
 * be turned again.
 */
#include "g6_r2_wbox.h"

namespace game::level6 {

g6_r2_wbox::g6_r2_wbox(const rt::ClipInit& init) : View(init) {
    stop();
    onState("wait", [this] {
        if (used("g6_trihandle")) setState("ready");
    });
    onState("ready", [this] { gotoAndStop("ready"); });
    onState("open", [this] { play(); });
    addFrameScript(totalFrames(), *this, [this] {
        stop();
        // Decided on the last frame, so a key already found stays hidden when the box is opened
        // again.
        show("g6_doorkey", !found("g6_doorkey"));
    });
    setState("wait");
    hookTaps();
}

rt::Needs g6_r2_wbox::needs() {
    rt::Needs n;
    n.child("area").child("handle").child("g6_doorkey").label("ready");
    return n;
}

void g6_r2_wbox::onTap(const std::string& name, rt::Event&) {
    if (name == "area" && inState({"wait"})) {
        if (useSelected("g6_trihandle", {}, "g6_r2_wbox_01")) setState("ready");
    } else if (name == "handle" && inState({"ready"})) {
        // Once open the box stays so: a turn from its last frame would wrap it shut.
        setState("open");
    } else if (name == "g6_doorkey") {
        pick("g6_doorkey", "g6_r2_wbox_02");
    }
}

}  // namespace game::level6
