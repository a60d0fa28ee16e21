/*
 * Moves through wait, ready and open: a tap on area uses the handle and readies the box, and a tap
 * on the handle then opens it and shows g3_fish. The state bodies are declared before
 * setState("wait"), which relies on them.
 */
#include "g3_r2_wbox.h"

namespace game::level3 {

rt::Needs g3_r2_wbox::needs() {
    return rt::Needs().child("g3_fish").child("g3_handle").label("open").label("ready").label("wait");
}

g3_r2_wbox::g3_r2_wbox(const rt::ClipInit& init) : View(init) {
    stop();
    // Ends the playback that the open state starts; without it the clip would run on past frame
    // 24.
    addFrameScript(kOpenStop, *this, [this] { stop(); });
    declareStates();
    setState("wait");
    hookTaps();
}

void g3_r2_wbox::declareStates() {
    onState("wait", [this] {
        // A handle used on an earlier visit leads straight to ready, so the player isn't asked for
        // it again.
        if (used("g3_handle")) return setState("ready");
        gotoAndStop("wait");
    });
    onState("ready", [this] {
        gotoAndStop("ready");
    });
    onState("open", [this] {
        if (rt::DisplayObject* handle = child("g3_handle")) handle->mouseEnabled = false;
        sound("door_op4");
        gotoAndPlay("open");
        show("g3_fish", !found("g3_fish"));
    });
}

void g3_r2_wbox::onTap(const std::string& name, rt::Event&) {
    if (name == "area" && state_ == "wait") {
        if (!useSelected("g3_handle", "g3_r2_wbox_01", "g3_r2_wbox_02")) return;
        setState("ready");
    } else if (name == "g3_handle" && state_ == "ready") {
        setState("open");
    } else if (name == "g3_fish") {
        pick("g3_fish", "g3_r2_wbox_03");
    }
}

}  // namespace game::level3
