/*
 * Ends the level: a tap on area1 shows the closing text, then asks the root to move on.
 */
#include "g9_mc_doorop.h"

namespace game::level9 {

rt::Needs g9_mc_doorop::needs() { return rt::Needs().child("area1"); }

g9_mc_doorop::g9_mc_doorop(const rt::ClipInit& init) : Level9View(init) {
    stop();
    hookTaps();
}

void g9_mc_doorop::onTap(const std::string& name, rt::Event&) {
    if (name != "area1" || !_r) return;
    say(927);
    _r->nextlevel();
}

}  // namespace game::level9
