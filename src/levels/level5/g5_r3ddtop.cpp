#include "g5_r3ddtop.h"

namespace game::level5 {

namespace {
common::SocketSetup design() {
    common::SocketSetup s;
    s.item = "g5_crowbar";
    s.useText = 526;
    s.missingText = 537;
    s.area = "area1";
    s.opener = "-";
    s.ready = 2;
    return s;
}
}  // namespace

rt::Needs g5_r3ddtop::needs() { return needsOf(design()).child("area2"); }

g5_r3ddtop::g5_r3ddtop(const rt::ClipInit& init) : Socket(init, design()) { begin(); }

// Shows the lower desk directly, past the scene's own moves: no fade, and the
// current room, the way back and the arrows stay as this close-up left them.
// This view leaves the display here; the runtime keeps it alive until the
// tap is handled, and nothing of it is touched afterwards.
void g5_r3ddtop::onOtherTap(const std::string& name, rt::Event&) {
    if (name != "area2" || !inState({"ready"}) || !_r) return;
    if (auto* scene = _r->childAs<rt::MovieClip>("mg5")) scene->gotoAndStop("r1deskdown");
}

}  // namespace game::level5
