/*
 * Configures a Socket that takes g5_wolf at area1 and opens through area2, with no prize set.
 */
#include "g5_r3z1ce.h"

#include "Level5Fields.h"

namespace game::level5 {

namespace {
common::SocketSetup design() {
    common::SocketSetup s;
    s.item = "g5_wolf";
    s.useText = 522;
    s.area = "area1";
    s.opener = "area2";
    s.ready = 2;
    s.openFrom = 3;
    s.opened = 25;
    return s;
}
}  // namespace

rt::Needs g5_r3z1ce::needs() { return needsOf(design()).child("area2"); }

g5_r3z1ce::g5_r3z1ce(const rt::ClipInit& init) : Socket(init, design()) { begin(); }

// This flag is how the pull reaches g5_r3zu1, which reads it when its frame 1 script runs.
void g5_r3z1ce::onOpening() { run<Level5Fields>().g5_wolfclick = true; }

}  // namespace game::level5
