#include "r4_gui_lock.h"

namespace game::level1 {

rt::Needs r4_gui_lock::needs() { return rt::Needs().child("area").child("g1_halfround").atLeast(4); }

// `area` stays on frames 1 and 2: a player who leaves after the slider went
// in must still be able to unlock on the next visit.
r4_gui_lock::r4_gui_lock(const rt::ClipInit& init) : View(init) {
    onState("wait", [this] {
        gotoAndStop(used("g1_lasou") ? 2 : 1);
        show("area", true);
        show("g1_halfround", false);
        if (_r && _r->getData(kOpenKey, false) == true) setState("opened");
    });
    onState("ready", [this] { gotoAndStop(2); });
    onState("unlocked", [this] {
        if (_r) _r->setData(kOpenKey, true);
        show("area", false);
        gotoAndStop(3);
    });
    onState("opened", [this] {
        gotoAndStop(4);
        show("area", false);
        show("g1_halfround", !found("g1_halfround"));
    });
    setState("wait");
    hookTaps();
}

void r4_gui_lock::onTap(const std::string& name, rt::Event&) {
    int f = currentFrame();
    if (name == "g1_halfround") {
        pick("g1_halfround", 3);
    } else if (name == "area" && f == 2) {
        setState("unlocked");
    } else if (name == "area" && f == 1) {
        // Frame 1 is shown only while the slider is not in: wait shows frame 2 once it is.
        if (useSelected("g1_lasou", 16, 46)) setState("ready");
    } else if (name != "area" && f == 3) {
        setState("opened");
    }
}

}  // namespace game::level1
