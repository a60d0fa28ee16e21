#include "g10_r4lock.h"

#include "SceneViews.h"

namespace game::level10 {

common::SocketSetup g10_r4lock::setup() {
    return {.item = "g10_plier", .missingText = 1013, .area = "area1", .opener = "-", .openFrom = 2, .opened = 35,
            .opensAtUse = true, .revisit = common::SocketSetup::Revisit::Opened, .useSound = "useqian1"};
}

rt::Needs g10_r4lock::needs() { return needsOf(setup()).child("area2"); }

g10_r4lock::g10_r4lock(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

// At the end of the cleaning and on every later visit.
void g10_r4lock::onOpened() { say(1014); }

// Once the door key has opened the door, the keyhole has nothing more to say.
void g10_r4lock::onOtherTap(const std::string& name, rt::Event&) {
    if (name != "area2" || !inState({"opened"}) || used("g10_doorkey")) return;
    if (!useSelected("g10_doorkey", 1016, 1015)) return;
    sound("door_op2");
    // Straight to the room, leaving the way back and the arrows as they were:
    // this close-up goes with the jump.
    if (rt::MovieClip* scene = scene10(_r)) scene->gotoAndStop("r4");
}

}  // namespace game::level10
