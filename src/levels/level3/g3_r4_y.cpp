/*
 * Fills in the shared Socket's table: g3_gemstone is the item and g3_key1 the prize, which
 * g3_r2_tai_box takes in turn.
 */
#include "g3_r4_y.h"

namespace game::level3 {

common::SocketSetup g3_r4_y::setup() {
    return {.item = "g3_gemstone", .useText = "g3_r4_y_01", .missingText = "g3_r4_y_02", .prize = "g3_key1",
            .prizeText = "g3_r4_y_03", .opened = "open", .openState = "open", .opensAtUse = true};
}

g3_r4_y::g3_r4_y(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

}  // namespace game::level3
