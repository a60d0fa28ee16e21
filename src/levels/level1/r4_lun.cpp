#include "r4_lun.h"

namespace game::level1 {

r4_lun::r4_lun(const rt::ClipInit& init) : View(init) {
    stop();
    armPart("g1_lun", [this] { setState("opened"); });
    setState("wait");
    hookTaps();
}

void r4_lun::setState(const std::string& s) {
    state_ = s;
    if (s == "wait") {
        show("g1_yuan", false);
        show("g1_lun", used("g1_wheelhandle"));
        show("area", !used("g1_wheelhandle"));
    } else if (s == "ready") {
        show("g1_lun", true);
        show("area", false);
    } else if (s == "opening") {
        rt::MovieClip* wrench = clip("g1_lun");
        wrench->mouseEnabled = false;
        wrench->play();
    } else if (s == "opened") {
        show("g1_yuan", !found("g1_yuan"));
    }
}

void r4_lun::onTap(const std::string& name, rt::Event&) {
    if (name == "area" && state_ == "wait") {
        if (useSelected("g1_wheelhandle", 22, 45)) setState("ready");
    } else if (name == "g1_lun" && (state_ == "wait" || state_ == "ready")) {
        setState("opening");
    } else if (name == "g1_yuan") {
        pick("g1_yuan", 13);
    }
}

}  // namespace game::level1
