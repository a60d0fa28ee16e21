#include "g10_topzugai_mv.h"

namespace game::level10 {

common::SocketSetup g10_topzugai_mv::setup() {
    return {.item = "g10_crowbar", .useText = 1042, .missingText = 1018, .area = "area1", .opener = "-",
            .prize = "g10_z1", .prizeText = 1043, .openFrom = 2, .opened = 55, .opensAtUse = true,
            .revisit = common::SocketSetup::Revisit::Opened, .useSound = "qiaowood"};
}

rt::Needs g10_topzugai_mv::needs() { return needsOf(setup()); }

g10_topzugai_mv::g10_topzugai_mv(const rt::ClipInit& init) : Socket(init, setup()) {
    addFrameScript(kBared, *this, [this] {
        if (found("g10_z1")) show("g10_z1", false);
    });
    begin();
}

}  // namespace game::level10
