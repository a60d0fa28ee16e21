/*
 * Configures Socket with g4_qian as the item and overrides onOpened() to pick the prize without a
 * second tap.
 */
#include "g4_r2_corner.h"

namespace game::level4 {

common::SocketSetup g4_r2_corner::setup() {
    return {.item = "g4_qian", .missingText = "g4_r2_corner_02", .opener = "-", .prize = "g4_ring",
            .prizeText = "g4_r2_corner_01", .opened = "off", .opensAtUse = true};
}

rt::Needs g4_r2_corner::needs() { return needsOf(setup()); }

g4_r2_corner::g4_r2_corner(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

// Reads the prize and its text from setup(), so the table stays their single source.
void g4_r2_corner::onOpened() { pick(setup().prize, setup().prizeText); }

}  // namespace game::level4
