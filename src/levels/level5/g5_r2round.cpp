/*
 * Configures a Socket that takes g5_uhandle at area1 and places it as uhandle; missingText and the
 * prize fields keep their defaults.
 */
#include "g5_r2round.h"

namespace game::level5 {

namespace {
common::SocketSetup design() {
    common::SocketSetup s;
    s.item = "g5_uhandle";
    s.useText = 516;
    s.area = "area1";
    s.placed = "uhandle";
    s.opener = "-";
    return s;
}
}  // namespace

rt::Needs g5_r2round::needs() { return needsOf(design()); }

g5_r2round::g5_r2round(const rt::ClipInit& init) : Socket(init, design()) { begin(); }

}  // namespace game::level5
