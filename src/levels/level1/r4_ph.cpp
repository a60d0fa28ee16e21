/*
 * Lights each pressed button and feeds its name to presses_, which reports when the latest presses
 * match the order; the first match opens the panel on the key.
 */
#include "r4_ph.h"

#include "levels/common/PressButtons.h"

namespace game::level1 {

rt::Needs r4_ph::needs() {
    return rt::Needs().child("s1").child("s2").child("s3").child("s4").child("g1_doorkey").atLeast(2);
}

r4_ph::r4_ph(const rt::ClipInit& init) : View(init) {
    stop();
    for (int k = 1; k <= kButtons; ++k)
        if (rt::MovieClip* b = clip("s" + std::to_string(k))) {
            // Taps must arrive under the button's own name, s1 to s4, not that of a part inside
            // it.
            b->mouseChildren = false;
            b->gotoAndStop(k);
        }
    show("g1_doorkey", false);
    hookTaps();
}

void r4_ph::onTap(const std::string& name, rt::Event&) {
    if (name == "g1_doorkey") pick("g1_doorkey", 32);
    else if (numbered(name, "s", 1, kButtons)) press(name);
}

void r4_ph::press(const std::string& name) {
    common::PressButtons::light(*this, name, kLitMs);
    // The press is recorded before solved_ is tested, and solved_ lets the panel open once per
    // visit.
    if (!presses_.press(name) || solved_) return;
    solved_ = true;
    sound("openlock");
    gotoAndStop(2);
    show("g1_doorkey", !found("g1_doorkey"));
}

}  // namespace game::level1
