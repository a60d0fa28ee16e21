/*
 * Sets up a Socket for g1_screw with g1_handle as its prize, and makes the placed screw itself the
 * thing to tap.
 */
#include "r2_zu.h"

namespace game::level1 {

common::SocketSetup r2_zu::setup() {
    return {.item = "g1_screw", .useText = 18, .missingText = 43, .placed = "g1_screw", .prize = "g1_handle", .prizeText = 4,
       .openFrom = "open", .opened = 25};
}

rt::Needs r2_zu::needs() { return needsOf(setup()); }

r2_zu::r2_zu(const rt::ClipInit& init) : Socket(init, setup()) {
    begin();
}

void r2_zu::onOtherTap(const std::string& name, rt::Event&) {
    // Without itemIn() a tap could start the opening before the screw is in.
    if (name == "g1_screw" && itemIn()) setState("opening");
}
}  // namespace game::level1
