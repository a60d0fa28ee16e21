/*
 * Describes the cabinet to Socket purely as data; needs() and the constructor read the same
 * setup(), so the two cannot drift apart.
 */
#include "r1_z.h"

namespace game::level1 {

common::SocketSetup r1_z::setup() {
    return {.item = "g1_key1", .useText = 17, .missingText = 42, .opener = "*", .prize = "g1_lx", .prizeText = 8, .opened = 2,
       .opensAtUse = true, .revisit = common::SocketSetup::Revisit::Closed};
}

rt::Needs r1_z::needs() { return needsOf(setup()); }

r1_z::r1_z(const rt::ClipInit& init) : Socket(init, setup()) {
    begin();
}

}  // namespace game::level1
