#include "g3_r4_y.h"

namespace game::level3 {

rt::Needs g3_r4_y::needs() { return rt::Needs().child("area").child("g3_key1").label("open"); }

g3_r4_y::g3_r4_y(const rt::ClipInit& init) : View(init) {
    stop();
    declareStates();
    setState("wait");
    hookTaps();
}

void g3_r4_y::declareStates() {
    onState("wait", [this] {
        if (used("g3_gemstone")) return setState("open");
        gotoAndStop(1);
    });
    onState("open", [this] {
        gotoAndStop("open");
        show("area", false);
        show("g3_key1", !found("g3_key1"));
    });
}

void g3_r4_y::onTap(const std::string& name, rt::Event&) {
    if (name == "area" && state_ == "wait") {
        if (!selected("g3_gemstone")) return say("g3_r4_y_02");
        bar()->useItem("g3_gemstone", "g3_r4_y_01");
        setState("open");
    } else if (name == "g3_key1") {
        pick("g3_key1", "g3_r4_y_03");
    }
}

}  // namespace game::level3
