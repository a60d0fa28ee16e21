/*
 * Sets the stones in over frames 2 to 4, then waits for a tap on area2, which plays frames 5 to 10
 * to the flower-shaped object.
 */
#include "g10_r4face.h"

namespace game::level10 {

common::SocketSetup g10_r4face::setup() {
    return {.item = "g10_steye", .useText = 1006, .missingText = 1005, .area = "area1", .opener = "area2",
            .prize = "g10_flowerkey", .prizeText = 1007, .ready = 4, .placeFrom = 2, .openFrom = 5, .opened = 10,
            .openSound = "puz_pass1"};
}

rt::Needs g10_r4face::needs() { return needsOf(setup()).child("area2"); }

g10_r4face::g10_r4face(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

}  // namespace game::level10
