#include "g0_r1_doortop.h"

#include "ItemFlags.h"
#include "runtime/App.h"

namespace game::level0 {

g0_r1_doortop::g0_r1_doortop(const rt::ClipInit& init) : rt::MovieClip(init) {
    _r = MainGame::of(*this);
    _i = ItemFlags::barOf(_r);
    gotoAndStop(1);
    addFrameScript(totalFrames(), *this, [this] { stop(); });
    addListener(rt::EventType::Tap, *this, "onClick", [this](rt::Event& e) { onClick(e); });
}

void g0_r1_doortop::onClick(rt::Event& e) {
    if (!e.target) return;
    if (e.target->name == "cover") play();
    else if (e.target->name == "area") onKeyhole();
}

// Stepping back to the room removes this view while its handler runs, so
// nothing of it is touched after the tap on the down arrow.
void g0_r1_doortop::onKeyhole() {
    if (!ItemFlags(bar()).selected("g0_doorkey")) {
        if (_r) _r->showmsg("g0_r1_doortop_01");
        return;
    }
    bar()->useItem("g0_doorkey");
    if (rt::DisplayObject* down = parent() ? parent()->child("a_down") : nullptr) app().tap(down);
}

ItemsBar* g0_r1_doortop::bar() {
    if (!_i) _i = ItemFlags::barOf(_r);
    return _i;
}

}  // namespace game::level0
