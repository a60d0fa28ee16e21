/*
 * Configures a Socket that g1_sword opens and that yields g1_lasou. The needs add p_op, a child
 * that setup() does not name.
 */
#include "r2_p_down.h"

namespace game::level1 {

common::SocketSetup r2_p_down::setup() {
    return {.item = "g1_sword", .useText = 24, .missingText = 48, .opener = "*", .prize = "g1_lasou", .prizeText = 14,
       .opensAtUse = true, .revisit = common::SocketSetup::Revisit::Closed};
}

rt::Needs r2_p_down::needs() { return needsOf(setup()).child("p_op"); }

r2_p_down::r2_p_down(const rt::ClipInit& init) : Socket(init, setup()) {
    begin();
}

}  // namespace game::level1
