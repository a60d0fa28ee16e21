/*
 * Configures a Socket that takes g1_lun, shows it as placed and gives g1_wheelhandle, with a
 * moving part in between.
 */
#include "r2_desk.h"

namespace game::level1 {

common::SocketSetup r2_desk::setup() {
    return {.item = "g1_lun", .useText = 21, .missingText = 41, .placed = "g1_lun", .prize = "g1_wheelhandle", .prizeText = 12,
       .partMoves = true, .opened = 6};
}

rt::Needs r2_desk::needs() { return needsOf(setup()); }

r2_desk::r2_desk(const rt::ClipInit& init) : Socket(init, setup()) {
    begin();
}

}  // namespace game::level1
