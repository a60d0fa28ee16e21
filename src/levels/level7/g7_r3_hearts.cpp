#include "g7_r3_hearts.h"

namespace game::level7 {

common::SocketSetup g7_r3_hearts::setup() {
    return {.item = "g7_arrow", .missingText = "g7_r3_hearts_01", .prize = "g7_hammer",
            .prizeText = "g7_r3_hearts_02", .openFrom = "open", .opened = kFrames, .playsOpen = true,
            .openState = "open", .opensAtUse = true, .revisit = common::SocketSetup::Revisit::Opened,
            .openSound = "door_op4", .prizeFrom = kHammerFrame};
}

// The hammer comes into view on frame 19 of the opening.
g7_r3_hearts::g7_r3_hearts(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

}  // namespace game::level7
