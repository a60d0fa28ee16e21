/*
 * Configures a Socket that takes g5_chestblock at area1, opens through area2 and has g5_zz as its
 * prize. The prize frame, 19, falls inside the opening run from 3 to 25.
 */
#include "g5_mcr2dmv.h"

namespace game::level5 {

namespace {
common::SocketSetup design() {
    common::SocketSetup s;
    s.item = "g5_chestblock";
    s.useText = 514;
    s.missingText = 528;
    s.area = "area1";
    s.opener = "area2";
    s.prize = "g5_zz";
    s.prizeText = 513;
    s.ready = 2;
    s.openFrom = 3;
    s.opened = 25;
    s.openSound = "openlock";
    s.prizeFrom = 19;
    return s;
}
}  // namespace

rt::Needs g5_mcr2dmv::needs() { return needsOf(design()).child("area2"); }

g5_mcr2dmv::g5_mcr2dmv(const rt::ClipInit& init) : Socket(init, design()) { begin(); }

}  // namespace game::level5
