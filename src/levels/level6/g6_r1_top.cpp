/*
 * Compares four digit wheels with the code kept for the run. "wait" fetches the code, restores the
 * wheels and opens at once if they already match; after that each turn is checked, and a match
 * opens the box after a short delay.
 */
#include "g6_r1_top.h"

#include "Level6Codes.h"
#include "core/ArrayUtil.h"

namespace game::level6 {

namespace {
const PrizeSetup kSetup{"openlock", "g6_block", "g6_r1_top_01"};
}

g6_r1_top::g6_r1_top(const rt::ClipInit& init)
    : PrizeLock(init, kSetup), wheels_(*this, _r, "g6.r1_top.nums.", {"n1", "n2", "n3", "n4"}) {
    onState("wait", [this] { enterWait(); });
    setState("wait");
    hookTaps();
}

rt::Needs g6_r1_top::needs() {
    rt::Needs n = needsOf(kSetup);
    for (const char* w : {"n1/num", "n2/num", "n3/num", "n4/num"}) n.child(w);
    return n;
}

void g6_r1_top::enterWait() {
    if (_r) resultData = Level6Codes::wheelCode(*_r, app().random());
    show("g6_block", false);
    wheels_.restore();
    // Comes after restore(), since solved() reads the digits the wheels now show.
    if (solved()) setState("open");
}

bool g6_r1_top::solved() const { return ArrayUtil::equal(nlohmann::json(wheels_.digits()), resultData); }

// The wheels keep turning when open, as the lock keeps no latch.
void g6_r1_top::onOtherTap(const std::string& name, rt::Event&) {
    if (wheels_.indexOf(name) < 0) return;
    wheels_.turn(name);
    if (solved()) openAfter(kOpenDelayMs);
}

}  // namespace game::level6
