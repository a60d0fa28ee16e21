#include "g3_r2_tai_box.h"

namespace game::level3 {

rt::Needs g3_r2_tai_box::needs() { return rt::Needs().child("g3_arr").label("open"); }

g3_r2_tai_box::g3_r2_tai_box(const rt::ClipInit& init) : View(init) {
    stop();
    declareStates();
    setState("wait");
    hookTaps();
}

void g3_r2_tai_box::declareStates() {
    onState("wait", [this] {
        if (used("g3_key1")) return setState("open");
        gotoAndStop(1);
    });
    onState("open", [this] {
        gotoAndStop("open");
        show("g3_arr", !found("g3_arr"));
    });
}

void g3_r2_tai_box::onTap(const std::string& name, rt::Event&) {
    if (name == "area" && state_ == "wait") {
        if (!selected("g3_key1")) return say("g3_r2_tai_box_02");
        setState("open");
        bar()->useItem("g3_key1", "g3_r2_tai_box_01");
    } else if (name == "g3_arr") {
        pick("g3_arr", "g3_r2_tai_box_03");
    }
}

}  // namespace game::level3
