/*
 * Reveals three spots one tap at a time, then opens the niche and offers the door key. The spots'
 * own alpha is the only record of progress: enterWait sets it to 0, onSpot to 1, and allFound
 * reads it back.
 */
#include "g0_r1_zz.h"

namespace game::level0 {

rt::Needs g0_r1_zz::needs() { return rt::Needs().child("g0_doorkey").child("tip_doorkey").label("open"); }

g0_r1_zz::g0_r1_zz(const rt::ClipInit& init) : View(init) {
    declareStates();
    setState("wait");
    hookTaps();
}

void g0_r1_zz::declareStates() {
    onState("wait", [this] { enterWait(); });
    onState("open", [this] { enterOpen(); });
}

// The spots are not remembered: every visit starts with all three hidden.
void g0_r1_zz::enterWait() {
    stop();
    bool keyHere = !found("g0_doorkey");
    for (int k = 1; k <= kSpots; ++k) {
        if (rt::DisplayObject* b = spot(k)) b->alpha = 0;
        show("tip_" + std::to_string(k), keyHere);
    }
}

void g0_r1_zz::enterOpen() {
    gotoAndStop("open");
    bool keyHere = !found("g0_doorkey");
    show("g0_doorkey", keyHere);
    show("tip_doorkey", keyHere);
}

void g0_r1_zz::onTap(const std::string& name, rt::Event& e) {
    // A name outside b1 to b3 gives 0, so the test fails and the key's branch is tried.
    if (int k = numbered(name, "b", 1, kSpots)) onSpot(k);
    else if (name == "g0_doorkey" && inState({"open"}) && bar()) {
        bar()->pickItem(*e.target, "g0_r1_zz_01");
        show("tip_doorkey", false);
    }
}

void g0_r1_zz::onSpot(int k) {
    rt::DisplayObject* b = spot(k);
    // Spots count only in "wait", so a late tap cannot enter "open" a second time.
    if (!inState({"wait"}) || !b) return;
    b->alpha = 1;
    show("tip_" + std::to_string(k), false);
    if (allFound()) setState("open");
}

// A spot missing from the clip counts as found, so it cannot block the opening.
bool g0_r1_zz::allFound() const {
    for (int k = 1; k <= kSpots; ++k)
        if (rt::DisplayObject* b = spot(k); b && b->alpha < 1) return false;
    return true;
}

}  // namespace game::level0
