/*
 * Offers g3_longstick for picking with no other item needed; once found, the stick stays hidden on
 * later visits.
 */
#include "g3_r3_down.h"

namespace game::level3 {

rt::Needs g3_r3_down::needs() { return rt::Needs().child("g3_longstick"); }

g3_r3_down::g3_r3_down(const rt::ClipInit& init) : View(init) {
    stop();
    state_ = "wait";
    show("g3_longstick", !found("g3_longstick"));
    hookTaps();
}

void g3_r3_down::onTap(const std::string& name, rt::Event&) {
    if (name == "g3_longstick") pick("g3_longstick", "g3_r3_down_01");
}

}  // namespace game::level3
