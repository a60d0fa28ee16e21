/*
 * Waits on frame 2 with the handle set in; a tap on area2 then plays frames 3 to 10, ending on the
 * fork.
 */
#include "g10_r4gang.h"

namespace game::level10 {

common::SocketSetup g10_r4gang::setup() {
    return {.item = "g10_hkey", .useText = 1033, .area = "area1", .opener = "area2", .prize = "g10_cazi", .prizeText = 1034,
            .ready = 2, .openFrom = 3, .opened = 10, .openSound = "door_op4"};
}

rt::Needs g10_r4gang::needs() { return needsOf(setup()).child("area2"); }

g10_r4gang::g10_r4gang(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

}  // namespace game::level10
