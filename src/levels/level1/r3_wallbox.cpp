#include "r3_wallbox.h"

namespace game::level1 {

common::SocketSetup r3_wallbox::setup() {
    return {.item = "g1_handle", .useText = 19, .missingText = 45, .placed = "g1_handle", .prize = "g1_sz", .prizeText = 11,
       .partMoves = true};
}

rt::Needs r3_wallbox::needs() { return needsOf(setup()).child("gate"); }

r3_wallbox::r3_wallbox(const rt::ClipInit& init) : Socket(init, setup()) {
    onState("lifting", [this] { liftGate(); });
    armPart("gate", [this] { setState("opened"); });
    begin();
}

void r3_wallbox::onWait() { show("gate", false); }

// The wrench's turn ends by lifting the gate; the cross shows while it rises.
void r3_wallbox::liftGate() {
    show("gate", true);
    if (rt::MovieClip* gate = clip("gate")) gate->play();
    later(kCrossDelayMs, [this] { show("g1_sz", !found("g1_sz")); });
}
}  // namespace game::level1
