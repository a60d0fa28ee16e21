/*
 * Rests on frame 2 once g4_doorkey is used and on frame 1 before that; a tap on doorop leads to
 * the next level.
 */
#include "g4_r2.h"

namespace game::level4 {

rt::Needs g4_r2::needs() {
    return rt::Needs().child("doorop").child("ya").child("ring").child("btn").child("t_r2_doortop").child(
        "t_r2_doordown").atLeast(2);
}

g4_r2::g4_r2(const rt::ClipInit& init) : View(init) {
    gotoAndStop(used("g4_doorkey") ? 2 : 1);
    showWhileUsed({{"ya", "g4_ya"}, {"btn", "g4_btnblock"}});
    // Goes by found, not used: the ring appears here as soon as the player has obtained it.
    show("ring", found("g4_ring"));
    hookTaps();
}

void g4_r2::onTap(const std::string& name, rt::Event&) {
    if (name == "doorop" && _r) _r->nextlevel();
}

}  // namespace game::level4
