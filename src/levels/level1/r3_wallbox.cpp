#include "r3_wallbox.h"

#include "runtime/App.h"

namespace game::level1 {

r3_wallbox::r3_wallbox(const rt::ClipInit& init) : View(init) {
    stop();
    armPart("g1_handle", [this] { setState("opening2"); });
    armPart("gate", [this] { setState("opened"); });
    setState("wait");
    hookTaps();
}

void r3_wallbox::setState(const std::string& s) {
    state_ = s;
    if (s == "wait") {
        show("g1_sz", false);
        show("gate", false);
        show("g1_handle", used("g1_handle"));
        show("area", !used("g1_handle"));
    } else if (s == "ready") {
        show("g1_handle", true);
        show("area", false);
    } else if (s == "opening1") {
        rt::MovieClip* wrench = clip("g1_handle");
        wrench->mouseEnabled = false;
        wrench->play();
    } else if (s == "opening2") {
        show("gate", true);
        clip("gate")->play();
        app().timers().after(*this, kCrossDelayMs, [this] { show("g1_sz", !found("g1_sz")); });
    }
}

void r3_wallbox::onTap(const std::string& name, rt::Event&) {
    if (name == "area" && state_ == "wait") {
        if (useSelected("g1_handle", 19, 45)) setState("ready");
    } else if (name == "g1_handle" && (state_ == "wait" || state_ == "ready")) {
        setState("opening1");
    } else if (name == "g1_sz") {
        pick("g1_sz", 11);
    }
}

}  // namespace game::level1
