/*
 * Sets up a Socket that takes g1_wheelhandle but names a different clip, g1_lun, as the placed
 * part; g1_yuan is the prize.
 */
#include "r4_lun.h"

namespace game::level1 {

common::SocketSetup r4_lun::setup() {
    return {.item = "g1_wheelhandle", .useText = 22, .missingText = 45, .placed = "g1_lun", .prize = "g1_yuan", .prizeText = 13,
       .partMoves = true};
}

rt::Needs r4_lun::needs() { return needsOf(setup()); }

r4_lun::r4_lun(const rt::ClipInit& init) : Socket(init, setup()) {
    begin();
}

}  // namespace game::level1
