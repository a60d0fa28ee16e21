#include "r3_zutai.h"

namespace game::level1 {

r3_zutai::r3_zutai(const rt::ClipInit& init) : View(init) {
    if (rt::DisplayObject* cross = child("sz")) cross->mouseEnabled = false;
    setState("wait");
    hookTaps();
}

void r3_zutai::setState(const std::string& s) {
    state_ = s;
    if (s == "wait") {
        gotoAndStop(1);
        show("sz", used("g1_sz"));
        show("area", !used("g1_sz"));
        show("g1_lun", false);
    } else if (s == "ready") {
        show("sz", true);
        show("area", false);
    } else if (s == "opened") {
        gotoAndStop(kOpenedFrame);
        show("g1_lun", !found("g1_lun"));
    }
}

void r3_zutai::onTap(const std::string& name, rt::Event&) {
    if (name == "g1_lun") {
        pick("g1_lun", 7);
    } else if (name == "area") {
        if (state_ == "wait" && useSelected("g1_sz", 20, 47)) setState("ready");
    } else if (state_ != "opened" && used("g1_sz")) {
        setState("opened");
    }
}

}  // namespace game::level1
