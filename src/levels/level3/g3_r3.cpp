/*
 * Shows the parts already used in the room's close-ups, opens the exit with g3_doorkey and moves
 * to the next level from areadoorop. It reads the flag that g3_r3_z stores, both to hide the
 * missile and to decide whether a tap on t_r3_wb is held back.
 */
#include "g3_r3.h"

namespace game::level3 {

rt::Needs g3_r3::needs() { return rt::Needs().child("missle").label("open"); }

g3_r3::g3_r3(const rt::ClipInit& init) : View(init) {
    showWhileUsed({{"block", "g3_stoneblock"}, {"bird", "g3_feng"}, {"arr", "g3_arr"}, {"brick", "g3_brick"}});
    gotoAndStop(1);
    show("missle", !missileBlocked());
    if (used("g3_doorkey")) gotoAndStop("open");
    hookTaps();
}

bool g3_r3::missileBlocked() {
    return _r && _r->getData("g3_r3.missle.blocked", false) == true;
}

void g3_r3::onTap(const std::string& name, rt::Event& e) {
    if (name == "area") {
        if (!useSelected("g3_doorkey", "g3_r3_01", "g3_r3_02")) return;
        sound("door_op1");
        gotoAndStop("open");
    } else if (name == "t_r3_wb" && !missileBlocked()) {
        say("g3_r3_03");
        // The scene lists t_r3_wb as a trigger too; stopping the event here keeps the tap from
        // travelling on up while the missile stands.
        e.stopPropagation();
    } else if (name == "areadoorop" && _r) {
        if (ItemMc* stick = bar() ? bar()->item("g3_ru") : nullptr) stick->visible = false;
        _r->nextlevel();
    }
}

}  // namespace game::level3
