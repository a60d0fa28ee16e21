#include "r2_desk.h"

namespace game::level1 {

r2_desk::r2_desk(const rt::ClipInit& init) : View(init) {
    armPart("g1_lun", [this] { setState("opened"); });
    setState("wait");
    hookTaps();
}

void r2_desk::setState(const std::string& s) {
    state_ = s;
    if (s == "wait") {
        gotoAndStop(1);
        show("g1_lun", used("g1_lun"));
        show("area", !used("g1_lun"));
        show("g1_wheelhandle", false);
    } else if (s == "ready") {
        show("g1_lun", true);
        show("area", false);
    } else if (s == "opening") {
        rt::MovieClip* wheel = clip("g1_lun");
        wheel->mouseEnabled = false;
        wheel->play();
    } else if (s == "opened") {
        gotoAndStop(kOpenedFrame);
        show("g1_wheelhandle", !found("g1_wheelhandle"));
    }
}

void r2_desk::onTap(const std::string& name, rt::Event&) {
    if (name == "area" && state_ == "wait") {
        if (useSelected("g1_lun", 21, 41)) setState("ready");
    } else if (name == "g1_lun" && (state_ == "wait" || state_ == "ready")) {
        setState("opening");
    } else if (name == "g1_wheelhandle") {
        pick("g1_wheelhandle", 12);
    }
}

}  // namespace game::level1
