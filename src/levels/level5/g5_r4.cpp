/*
 * Shows the placed items, lets g5_doorkey open the door, and starts the next level at a tap on the
 * opened door.
 */
#include "g5_r4.h"

namespace game::level5 {

g5_r4::g5_r4(const rt::ClipInit& init) : View(init) {
    stop();
    showWhileUsed({{"thandle", "g5_turnhandle"}, {"stargem", "g5_stargem"}, {"doorop", "g5_doorkey"}});
    show("doorlock", !used("g5_doorkey"));
    hookTaps();
}

void g5_r4::onTap(const std::string& name, rt::Event&) {
    if (name == "doorlock") {
        if (!useSelected("g5_doorkey", 520, 521)) return;
        // The constructor's choice is not made again during this visit, so both door pictures are
        // switched here.
        show("doorop", true);
        show("doorlock", false);
        sound("door_op1");
    } else if (name == "doorop" && _r) {
        _r->nextlevel();
    }
}

}  // namespace game::level5
