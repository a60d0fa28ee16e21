/*
 * Describes the drawer to the shared Socket: g9_szkey, the prize of g9_mc_y6jon, goes in at area1,
 * and area2 opens frames 3 to 15 on g9_doorkey.
 */
#include "g9_r2la.h"

namespace game::level9 {

common::SocketSetup g9_r2la::setup() {
    return {.item = "g9_szkey", .useText = 923, .missingText = 915, .area = "area1", .opener = "area2", .prize = "g9_doorkey",
            .prizeText = 924, .ready = 2, .openFrom = 3, .opened = 15, .openSound = "puz_pass2"};
}

rt::Needs g9_r2la::needs() { return needsOf(setup()).child("area2"); }

g9_r2la::g9_r2la(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

}  // namespace game::level9
