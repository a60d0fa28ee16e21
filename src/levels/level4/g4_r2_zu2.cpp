/*
 * Sets up a Socket that takes g4_btnblock and gives g4_key1; needs() and the constructor share
 * setup(), so requirements and behaviour cannot drift apart.
 */
#include "g4_r2_zu2.h"

namespace game::level4 {

common::SocketSetup g4_r2_zu2::setup() {
    return {.item = "g4_btnblock", .missingText = "g4_r2_zu2_01", .placed = "btnblock", .prize = "g4_key1",
            .prizeText = "g4_r2_zu2_02", .ready = "ready", .openFrom = "ready", .opened = kOpenedFrame};
}

rt::Needs g4_r2_zu2::needs() { return needsOf(setup()); }

g4_r2_zu2::g4_r2_zu2(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

}  // namespace game::level4
