/*
 * Sets up a Socket for g1_yuan whose prize, g1_sword, is a clip that moves by itself when the
 * opening starts.
 */
#include "r3_yuan.h"

namespace game::level1 {

common::SocketSetup r3_yuan::setup() {
    return {.item = "g1_yuan", .useText = 23, .missingText = 47, .placed = "g1_yuan", .prize = "g1_sword", .prizeText = 10,
       .partMoves = true};
}

rt::Needs r3_yuan::needs() { return needsOf(setup()); }

r3_yuan::r3_yuan(const rt::ClipInit& init) : Socket(init, setup()) {
    armPart("g1_sword", [] {});
    begin();
}

void r3_yuan::onOpening() {
    // The disk can turn when the sword is already taken; without found() it would show again.
    if (rt::MovieClip* sword = clip("g1_sword"); sword && !found("g1_sword")) {
        sword->visible = true;
        sword->play();
    }
}
}  // namespace game::level1
