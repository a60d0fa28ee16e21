/*
 * Starts locked at every construction and opens from area1; g5_wolf can be picked only while open.
 */
#include "g5_r2base.h"

namespace game::level5 {

g5_r2base::g5_r2base(const rt::ClipInit& init) : View(init) {
    stop();
    onState("locked", [this] { gotoAndStop(1); });
    onState("open", [this] {
        gotoAndStop(2);
        show("g5_wolf", !found("g5_wolf"));
    });
    setState("locked");
    hookTaps();
}

void g5_r2base::onTap(const std::string& name, rt::Event&) {
    if (name == "area1" && inState({"locked"})) {
        // Checked first, so a key used on an earlier visit reopens the base without selecting it
        // again and without the sound.
        if (used("g5_key1")) return setState("open");
        if (!useSelected("g5_key1", 520, 521)) return;
        setState("open");
        sound("door_op2");
    } else if (name == "g5_wolf" && inState({"open"})) {
        pick("g5_wolf", 512);
    }
}

}  // namespace game::level5
