#include "g10_topzugai_mv.h"

namespace game::level10 {

// The button shows from the prying's frame 32 on, hidden there once found.
common::SocketSetup g10_topzugai_mv::setup() {
    return {.item = "g10_crowbar", .useText = 1042, .missingText = 1018, .area = "area1", .opener = "-",
            .prize = "g10_z1", .prizeText = 1043, .openFrom = 2, .opened = 55, .opensAtUse = true,
            .revisit = common::SocketSetup::Revisit::Opened, .useSound = "qiaowood", .prizeFrom = kBared};
}

rt::Needs g10_topzugai_mv::needs() { return needsOf(setup()); }

g10_topzugai_mv::g10_topzugai_mv(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }

}  // namespace game::level10
