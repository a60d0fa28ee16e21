/*
 * Starts in wait at each construction, opens with g4_key1 and then offers g4_ya until it has been
 * found.
 */
#include "g4_r1_guice.h"

namespace game::level4 {

rt::Needs g4_r1_guice::needs() { return rt::Needs().child("area").child("g4_ya").label("opened"); }

g4_r1_guice::g4_r1_guice(const rt::ClipInit& init) : View(init) {
    stop();
    onState("wait", [this] { gotoAndStop(1); });
    onState("opened", [this] {
        sound("openlock");
        gotoAndStop("opened");
        show("g4_ya", !found("g4_ya"));
    });
    setState("wait");
    hookTaps();
}

void g4_r1_guice::onTap(const std::string& name, rt::Event&) {
    if (name == "g4_ya") return void(pick("g4_ya", "g4_r1_guice_02"));
    if (name != "area" || !inState({"wait"})) return;
    // Checked before useSelected() so that a key spent on an earlier visit opens the lock without
    // having to be selected again.
    if (used("g4_key1")) return setState("opened");
    if (useSelected("g4_key1", {}, "g4_r1_guice_01")) setState("opened");
}

}  // namespace game::level4
