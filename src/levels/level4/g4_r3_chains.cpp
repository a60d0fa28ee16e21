/*
 * Runs a Socket on g4_stone and keeps the chains clip in step with whether g4_chain was found.
 */
#include "g4_r3_chains.h"

namespace game::level4 {

common::SocketSetup g4_r3_chains::setup() {
    return {.item = "g4_stone", .missingText = "g4_r3_chains_02", .opener = "-", .prize = "g4_chain",
            .prizeText = "g4_r3_chains_01", .opensAtUse = true};
}

rt::Needs g4_r3_chains::needs() { return needsOf(setup()).child("chains"); }

g4_r3_chains::g4_r3_chains(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

void g4_r3_chains::onWait() { show("chains", !found(setup().prize)); }

// The pick happens here, so the prize needs no tap of its own.
void g4_r3_chains::onOpened() {
    pick(setup().prize, setup().prizeText);
    show("chains", false);
}

}  // namespace game::level4
