#include "r2_p_top.h"

namespace game::level1 {

rt::Needs r2_p_top::needs() { return rt::Needs().child("btn").child("area1").child("g1_ybtn").atLeast(kOpenedFrame); }

r2_p_top::r2_p_top(const rt::ClipInit& init) : View(init) {
    addFrameScript(kOpenedFrame, *this, [this] { setState("opened"); });
    onState("wait", [this] { closed(); });
    onState("ready", [this] { closed(); });
    onState("opening", [this] { play(); });
    onState("opened", [this] {
        gotoAndStop(kOpenedFrame);
        show("area1", false);
        show("g1_ybtn", !found("g1_ybtn"));
    });
    setState("wait");
    hookTaps();
}

// The hot spot stays until the top is open, so a player who leaves while it
// slides can come back and press the placed button again.
void r2_p_top::closed() {
    gotoAndStop(1);
    show("btn", used("g1_btn"));
    show("area1", true);
    show("g1_ybtn", false);
}

void r2_p_top::onTap(const std::string& name, rt::Event&) {
    if (name == "g1_ybtn") {
        pick("g1_ybtn", 14);
    } else if (name != "area1" || inState({"opening", "opened"})) {
        return;
    } else if (used("g1_btn")) {
        setState("opening");
    } else if (useSelected("g1_btn", 15, 44)) {
        setState("ready");
    }
}

}  // namespace game::level1
