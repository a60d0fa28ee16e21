/*
 * Sets up a Socket that takes g4_ring and gives g4_btnblock, opening from the ready label and
 * ending at frame 22, kOpenedFrame.
 */
#include "g4_r4_base.h"

namespace game::level4 {

common::SocketSetup g4_r4_base::setup() {
    return {.item = "g4_ring", .missingText = "g4_r4_base_01", .opener = "*", .prize = "g4_btnblock",
            .prizeText = "g4_r4_base_02", .ready = "ready", .openFrom = "ready", .opened = kOpenedFrame};
}

rt::Needs g4_r4_base::needs() { return needsOf(setup()); }

g4_r4_base::g4_r4_base(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

}  // namespace game::level4
