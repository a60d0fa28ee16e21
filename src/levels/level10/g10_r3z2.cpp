/*
 * Waits on frame 2 with the flower set in; a tap on area2 then plays frames 3 to 10, ending on the
 * triangle.
 */
#include "g10_r3z2.h"

namespace game::level10 {

common::SocketSetup g10_r3z2::setup() {
    return {.item = "g10_flowerkey", .useText = 1008, .area = "area1", .opener = "area2", .prize = "g10_triangle",
            .prizeText = 1009, .ready = 2, .openFrom = 3, .opened = 10, .useSound = "bgm_ok"};
}

rt::Needs g10_r3z2::needs() { return needsOf(setup()).child("area2"); }

g10_r3z2::g10_r3z2(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

}  // namespace game::level10
