/*
 * Flips the tapped tile and its linked one, while a poll every 300 ms looks for all five at face 2
 * and then shows ct.
 */
#include "g5_r3bei.h"

namespace game::level5 {

namespace {
common::SocketSetup design() {
    common::SocketSetup s;
    s.item = "g5_leaf";
    s.useText = 529;
    s.missingText = 528;
    s.area = "area1";
    s.placed = "f1";
    s.opener = "-";
    return s;
}
}  // namespace

rt::Needs g5_r3bei::needs() {
    rt::Needs n = needsOf(design()).child("ct");
    for (int k = 2; k <= kTiles; ++k) n.child("f" + std::to_string(k));
    return n;
}

g5_r3bei::g5_r3bei(const rt::ClipInit& init) : Socket(init, design()), tiles_(*this, "f", kTiles) {
    tiles_.rest();
    show("ct", false);
    poll(kCheckMs, [this] { check(); });
    begin();
}

void g5_r3bei::onOtherTap(const std::string& name, rt::Event&) {
    int k = tiles_.number(name);
    // The first tile is the leaf itself; the others turn only once it is in.
    if (k == 0 || (k > 1 && !used("g5_leaf"))) return;
    tiles_.flip(k);
    // Links are not followed further and need not be mutual: f1 also flips f3, but f3 flips alone.
    // A zero entry skips the second flip.
    if (int linked = kLinked[static_cast<size_t>(k - 1)]) tiles_.flip(linked);
}

void g5_r3bei::check() {
    for (int k = 1; k <= kTiles; ++k)
        if (tiles_.face(k) != 2) return;
    // Ends the poll so the sound and the text come only once.
    stopPoll();
    sound("bgm_ok");
    say(527);
    show("ct", true);
}

}  // namespace game::level5
