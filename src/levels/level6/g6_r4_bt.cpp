/*
 * Steps through three labelled frames, one per tap on "area", with the state deciding which comes
 * next. In "m2" further taps on "area" do nothing, and the item shows only if it was not found
 * before.
 */
#include "g6_r4_bt.h"

namespace game::level6 {

g6_r4_bt::g6_r4_bt(const rt::ClipInit& init) : View(init) {
    stop();
    onState("wait", [this] { gotoAndStop("m0"); });
    onState("m1", [this] { gotoAndStop("m1"); });
    onState("m2", [this] {
        gotoAndStop("m2");
        show("g6_tong1", !found("g6_tong1"));
    });
    setState("wait");
    hookTaps();
}

rt::Needs g6_r4_bt::needs() {
    rt::Needs n;
    n.child("area").child("g6_tong1").label("m0").label("m1").label("m2");
    return n;
}

void g6_r4_bt::onTap(const std::string& name, rt::Event&) {
    if (name == "g6_tong1") pick("g6_tong1", "g6_r4_bt_01");
    else if (name != "area") return;
    else if (inState({"wait"})) setState("m1");
    else if (inState({"m1"})) setState("m2");
}

}  // namespace game::level6
