/*
 * Shows g3_handle until it has been found, and reaches pick() only after useSelected() accepts
 * g3_longstick, so a tap without the stick ends before the handle is taken.
 */
#include "g3_r2_underground.h"

namespace game::level3 {

rt::Needs g3_r2_underground::needs() { return rt::Needs().child("g3_handle"); }

g3_r2_underground::g3_r2_underground(const rt::ClipInit& init) : View(init) {
    stop();
    state_ = "wait";
    show("g3_handle", !found("g3_handle"));
    hookTaps();
}

void g3_r2_underground::onTap(const std::string& name, rt::Event&) {
    if (name != "g3_handle") return;
    if (!useSelected("g3_longstick", {}, "g3_r2_underground_02")) return;
    pick("g3_handle", "g3_r2_underground_01");
}

}  // namespace game::level3
