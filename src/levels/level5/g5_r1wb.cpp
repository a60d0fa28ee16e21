/*
 * Configures a Socket that takes g5_zz at area1, opens through area2 and has g5_uhandle as its
 * prize. The prize frame, 25, falls inside the opening run from 3 to 36.
 */
#include "g5_r1wb.h"

namespace game::level5 {

namespace {
common::SocketSetup design() {
    common::SocketSetup s;
    s.item = "g5_zz";
    s.useText = 515;
    s.missingText = 534;
    s.area = "area1";
    s.opener = "area2";
    s.prize = "g5_uhandle";
    s.prizeText = 511;
    s.ready = 2;
    s.openFrom = 3;
    s.opened = 36;
    s.prizeFrom = 25;
    return s;
}
}  // namespace

rt::Needs g5_r1wb::needs() { return needsOf(design()).child("area2"); }

g5_r1wb::g5_r1wb(const rt::ClipInit& init) : Socket(init, design()) { begin(); }

}  // namespace game::level5
