/*
 * Sets the button in over frames 2 to 5; a tap on area2 then plays frames 6 to 15, ending on the
 * horn.
 */
#include "g10_r3z1in.h"

namespace game::level10 {

common::SocketSetup g10_r3z1in::setup() {
    return {.item = "g10_z1", .useText = 1044, .area = "area1", .opener = "area2", .prize = "g10_jiao", .prizeText = 1045,
            .ready = 5, .placeFrom = 2, .openFrom = 6, .opened = 15};
}

rt::Needs g10_r3z1in::needs() { return needsOf(setup()).child("area2"); }

g10_r3z1in::g10_r3z1in(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

}  // namespace game::level10
