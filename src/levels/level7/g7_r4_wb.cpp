#include "g7_r4_wb.h"

namespace game::level7 {

common::SocketSetup g7_r4_wb::setup() {
    return {.item = "g7_ball", .missingText = "g7_r4_wb_01", .opener = "door", .prize = "g7_ring",
            .prizeText = "g7_r4_wb_02", .openFrom = 1, .opened = kFrames, .playsOpen = true, .openState = "open",
            .opensAtUse = true, .revisit = common::SocketSetup::Revisit::Closed};
}

g7_r4_wb::g7_r4_wb(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

// The empty groove shows until the ball is in; the handle waits behind the door.
void g7_r4_wb::onWait() {
    show("ball", !itemIn());
    show("g7_ring", !found("g7_ring"));
}

}  // namespace game::level7
