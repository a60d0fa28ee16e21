/*
 * Supplies only a table of item, text, prize and frame names; the constructor passes it to the
 * Socket base and then calls begin().
 */
#include "g3_r2_tai_box.h"

namespace game::level3 {

common::SocketSetup g3_r2_tai_box::setup() {
    return {.item = "g3_key1", .useText = "g3_r2_tai_box_01", .missingText = "g3_r2_tai_box_02", .prize = "g3_arr",
            .prizeText = "g3_r2_tai_box_03", .opened = "open", .openState = "open", .opensAtUse = true};
}

g3_r2_tai_box::g3_r2_tai_box(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

}  // namespace game::level3
