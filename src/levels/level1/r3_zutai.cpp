/*
 * Sets up a Socket for g1_sz, shown as the child sz once placed, with g1_lun as the prize.
 */
#include "r3_zutai.h"

namespace game::level1 {

common::SocketSetup r3_zutai::setup() {
    return {.item = "g1_sz", .useText = 20, .missingText = 47, .placed = "sz", .opener = "*", .prize = "g1_lun", .prizeText = 7,
       .opened = 6};
}

rt::Needs r3_zutai::needs() { return needsOf(setup()); }

r3_zutai::r3_zutai(const rt::ClipInit& init) : Socket(init, setup()) {
    // The cross takes no taps itself, so it can't keep them from the stand.
    if (rt::DisplayObject* cross = child("sz")) cross->mouseEnabled = false;
    begin();
}

}  // namespace game::level1
