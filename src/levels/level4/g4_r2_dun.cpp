/*
 * Configures Socket with g4_star as the item and g4_gang as the prize. Unlike g4_r2_corner it
 * names a ready frame and leaves opensAtUse at its default.
 */
#include "g4_r2_dun.h"

namespace game::level4 {

common::SocketSetup g4_r2_dun::setup() {
    return {.item = "g4_star", .missingText = "g4_r2_dun_01", .placed = "star", .prize = "g4_gang",
            .prizeText = "g4_r2_dun_02", .ready = "ready", .opened = "open"};
}

rt::Needs g4_r2_dun::needs() { return needsOf(setup()); }

g4_r2_dun::g4_r2_dun(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

}  // namespace game::level4
