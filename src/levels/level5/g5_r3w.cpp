/*
 * Flips single tiles at taps and compares all eighteen faces with kPattern every 800 ms, showing
 * ct on a full match.
 */
#include "g5_r3w.h"

namespace game::level5 {

rt::Needs g5_r3w::needs() {
    rt::Needs n;
    for (int k = 1; k <= kTiles; ++k) n.child("b" + std::to_string(k));
    return n.child("ct");
}

g5_r3w::g5_r3w(const rt::ClipInit& init) : View(init), tiles_(*this, "b", kTiles) {
    stop();
    tiles_.rest();
    show("ct", false);
    poll(kCheckMs, [this] { check(); });
    hookTaps();
}

void g5_r3w::onTap(const std::string& name, rt::Event&) {
    if (int k = tiles_.number(name)) tiles_.flip(k);
}

void g5_r3w::check() {
    // An extra turned tile fails just like a missing one: only b1, b5, b6, b7, b10, b12, b14 and
    // b17 may show face 2.
    for (int k = 1; k <= kTiles; ++k)
        if (tiles_.face(k) != kPattern[static_cast<size_t>(k - 1)]) return;
    sound("puz_pass2");
    stopPoll();
    show("ct", true);
}

}  // namespace game::level5
