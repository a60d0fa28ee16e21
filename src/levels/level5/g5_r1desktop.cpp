/*
 * Turns four dials at taps and polls the sum of their values twice a second, showing ct once it
 * reaches 53. Positions and values live in the view, so each new visit starts over.
 */
#include "g5_r1desktop.h"

#include <numeric>

#include "runtime/TextField.h"

namespace game::level5 {

namespace {
common::SocketSetup design() {
    common::SocketSetup s;
    s.item = "g5_rbtn";
    s.useText = 517;
    s.missingText = 528;
    s.area = "area1";
    s.placed = "b4";
    s.opener = "-";
    return s;
}
}  // namespace

rt::Needs g5_r1desktop::needs() {
    return needsOf(design()).child("b1").child("b2").child("b3").child("ct").child("nnn");
}

g5_r1desktop::g5_r1desktop(const rt::ClipInit& init) : Socket(init, design()) {
    for (int k = 1; k <= 4; ++k) {
        if (rt::MovieClip* dial = clip("b" + std::to_string(k))) {
            dial->gotoAndStop(1);
            // Makes a tap inside a dial arrive under the dial's own name, which onOtherTap looks
            // for.
            dial->mouseChildren = false;
        }
    }
    show("ct", false);
    poll(kCheckMs, [this] { check(); });
    begin();
}

void g5_r1desktop::onOtherTap(const std::string& name, rt::Event&) {
    int k = numbered(name, "b", 1, 4);
    // The first three turn only once the fourth dial is in; the fourth shows only then.
    if (k == 0 || (k < 4 && !used("g5_rbtn"))) return;
    size_t i = static_cast<size_t>(k - 1);
    // Wraps 8 back to 1. The first dial's first turn goes from 1 to 2 and counts 7.
    position_[i] = position_[i] % kPositions + 1;
    value_[i] = kValues[i][static_cast<size_t>(position_[i] - 1)];
    if (rt::MovieClip* dial = clip(name)) dial->gotoAndStop(position_[i]);
}

// Positions 4, 7, 2 and 5 give 5 + 18 + 17 + 13 = 53.
void g5_r1desktop::check() {
    int sum = std::accumulate(value_.begin(), value_.end(), 0);
    if (auto* t = childAs<rt::TextField>("nnn")) t->text = std::to_string(sum);
    if (sum != kTarget) return;
    sound("puz_pass1");
    // Without this the sound would repeat at every check while the sum stays at 53.
    stopPoll();
    show("ct", true);
}

}  // namespace game::level5
