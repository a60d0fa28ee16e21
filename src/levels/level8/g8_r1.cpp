/*
 * Opens the exit with the door key and moves on to the next level when the open door is tapped. A
 * key used earlier leads from "wait" to "open" at once, without the text, which is spoken only on
 * the tap that uses the key.
 */
#include "g8_r1.h"

namespace game::level8 {

g8_r1::g8_r1(const rt::ClipInit& init) : View(init) {
    gotoAndStop(1);
    showWhileUsed({{"g8_weight", "g8_weight"}});
    onState("wait", [this] {
        if (used("g8_doorkey")) setState("open");
    });
    // The room is rebuilt on every visit, so the door sounds again on every return.
    onState("open", [this] {
        sound("door_op2");
        gotoAndStop("open");
    });
    setState("wait");
    hookTaps();
}

rt::Needs g8_r1::needs() { return rt::Needs().child("area").child("doorop").child("g8_weight").label("open"); }

void g8_r1::onTap(const std::string& name, rt::Event&) {
    if (name == "area" && inState({"wait"})) {
        if (!useSelected("g8_doorkey", {}, "g8_r1_02")) return;
        setState("open");
        say("g8_r1_01");
    } else if (name == "doorop" && _r) {
        // The bar or the paper may be absent; the level change goes ahead either way.
        if (ItemMc* paper = bar() ? bar()->item("g8_paper") : nullptr) paper->visible = false;
        _r->nextlevel();
    }
}

}  // namespace game::level8
