#include "g0_r1_sz.h"

#include "ItemFlags.h"

namespace game::level0 {

g0_r1_sz::g0_r1_sz(const rt::ClipInit& init) : rt::MovieClip(init) {
    _r = MainGame::of(*this);
    _i = ItemFlags::barOf(_r);
    bool paperHere = !ItemFlags(bar()).found("g0_paper");
    show("tip1", paperHere);
    show("g0_paper", paperHere);
    addListener(rt::EventType::Tap, *this, "onClick", [this](rt::Event& e) { onClick(e); });
}

void g0_r1_sz::onClick(rt::Event& e) {
    if (!e.target || e.target->name != "g0_paper" || !bar()) return;
    bar()->pickItem(*e.target, "g0_r1_sz_01");
    show("tip1", false);
}

void g0_r1_sz::show(const std::string& n, bool on) {
    if (rt::DisplayObject* c = child(n)) c->visible = on;
}

ItemsBar* g0_r1_sz::bar() {
    if (!_i) _i = ItemFlags::barOf(_r);
    return _i;
}

}  // namespace game::level0
