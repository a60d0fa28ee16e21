/*
 * Describes the wall as socket data and leaves the sequence to Socket; only the line said as the
 * door opens is added here.
 */
#include "g10_r2c.h"

namespace game::level10 {

common::SocketSetup g10_r2c::setup() {
    return {.item = "g10_lblock", .useText = 1030, .area = "area1", .opener = "area2", .prize = "g10_hkey",
            .prizeText = 1032, .ready = 2, .openFrom = 2, .opened = 15};
}

rt::Needs g10_r2c::needs() { return needsOf(setup()).child("area2"); }

g10_r2c::g10_r2c(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

void g10_r2c::onOpening() { say(1031); }

}  // namespace game::level10
