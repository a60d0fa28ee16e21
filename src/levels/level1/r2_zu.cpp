#include "r2_zu.h"

namespace game::level1 {

r2_zu::r2_zu(const rt::ClipInit& init) : View(init) {
    addFrameScript(kOpenedFrame, *this, [this] { setState("opened"); });
    setState("wait");
    hookTaps();
}

void r2_zu::setState(const std::string& s) {
    state_ = s;
    if (s == "wait") {
        gotoAndStop(1);
        show("g1_screw", used("g1_screw"));
        show("area", !used("g1_screw"));
        show("g1_handle", false);
    } else if (s == "ready") {
        show("g1_screw", true);
        show("area", false);
    } else if (s == "opening") {
        gotoAndPlay("open");
    } else if (s == "opened") {
        stop();
        show("g1_handle", !found("g1_handle"));
    }
}

// The nut can be turned again at any time; it replays the turning.
void r2_zu::onTap(const std::string& name, rt::Event&) {
    if (name == "area" && state_ == "wait") {
        if (useSelected("g1_screw", 18, 43)) setState("ready");
    } else if (name == "g1_screw") {
        setState("opening");
    } else if (name == "g1_handle") {
        pick("g1_handle", 4);
    }
}

}  // namespace game::level1
