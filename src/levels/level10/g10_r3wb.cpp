/*
 * Opens the arrow wall once the record, which g10_r3warrs shares, matches the answer. A solved
 * wall goes straight to its open frame and starts no checks; an unsolved one shows its first arrow
 * only if the triangle is in.
 */
#include "g10_r3wb.h"

#include "Level10Fields.h"

namespace game::level10 {

rt::Needs g10_r3wb::needs() {
    rt::Needs n;
    n.child("area1").child("g10_plier").atLeast(kOpen);
    for (int k = 1; k <= kArrows; ++k) n.child("a" + std::to_string(k) + "/area1");
    return n;
}

g10_r3wb::g10_r3wb(const rt::ClipInit& init) : RecordLock(init, kAnswer, "openlock") {
    // Added before the jump to the open frame below, so the script is in place on arrival and
    // pliers already found stay hidden.
    addFrameScript(kOpen, *this, [this] {
        stop();
        show("g10_plier", !found("g10_plier"));
    });
    hookTaps();
    if (solved()) {
        gotoAndStop(kOpen);
        return;
    }
    stop();
    show("a1", used("g10_triangle"));
    startChecks();
}

std::string& g10_r3wb::record() { return run<Level10Fields>().g10_tri_str; }

bool& g10_r3wb::solved() { return run<Level10Fields>().g10_tri_op; }

void g10_r3wb::onSolved() {
    say(1011);
    gotoAndStop(kOpen);
}

// The triangle is the first arrow: set in, it shows as `a1`.
void g10_r3wb::onTap(const std::string& name, rt::Event&) {
    if (name == "area1" && currentFrame() == 1) {
        if (useSelected("g10_triangle", 1010, {})) show("a1", true);
    } else if (name == "g10_plier" && currentFrame() == kOpen) {
        pick("g10_plier", 1012);
    }
}

}  // namespace game::level10
