#include "g9_r4.h"

namespace game::level9 {

rt::Needs g9_r4::needs() { return rt::Needs().child("lt1").child("star").child("doorop").child("arealock"); }

g9_r4::g9_r4(const rt::ClipInit& init) : Level9View(init) {
    stop();
    showWhileUsed({{"lt1", "g9_crstal"}, {"star", "g9_star"}});
    showDoor();
    hookTaps();
}

// The open door takes the lock's place, so an open door never says it is locked.
void g9_r4::showDoor() {
    bool open = used("g9_doorkey");
    show("doorop", open);
    show("arealock", !open);
}

void g9_r4::onTap(const std::string& name, rt::Event&) {
    if (name != "arealock" || used("g9_doorkey")) return;
    if (!useSelected("g9_doorkey", 925, 926)) return;
    showDoor();
    sound("door_op2");
}

}  // namespace game::level9
