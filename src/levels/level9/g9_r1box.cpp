/*
 * Describes the box to the shared Socket. With opensAtUse set and "-" as opener, installing
 * g9_dancer itself starts the opening at frame 2, which ends on the prize at 15.
 */
#include "g9_r1box.h"

namespace game::level9 {

common::SocketSetup g9_r1box::setup() {
    return {.item = "g9_dancer", .useText = 903, .area = "area1", .opener = "-", .prize = "g9_eyeblock", .prizeText = 904,
            .openFrom = 2, .opened = 15, .opensAtUse = true,
            .revisit = common::SocketSetup::Revisit::Opened};
}

rt::Needs g9_r1box::needs() { return needsOf(setup()); }

g9_r1box::g9_r1box(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

}  // namespace game::level9
