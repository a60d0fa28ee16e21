#include "g0_r1_doortop.h"

#include "runtime/App.h"

namespace game::level0 {

g0_r1_doortop::g0_r1_doortop(const rt::ClipInit& init) : View(init) {
    state_ = "wait";
    gotoAndStop(1);
    addFrameScript(totalFrames(), *this, [this] { stop(); });
    hookTaps();
}

void g0_r1_doortop::onTap(const std::string& name, rt::Event&) {
    if (name == "cover") play();
    else if (name == "area") onKeyhole();
}

// Stepping back to the room removes this view while its handler runs, so
// nothing of it is touched after the tap on the down arrow.
void g0_r1_doortop::onKeyhole() {
    if (!useSelected("g0_doorkey", {}, "g0_r1_doortop_01")) return;
    if (rt::DisplayObject* down = parent() ? parent()->child("a_down") : nullptr) app().tap(down);
}

}  // namespace game::level0
