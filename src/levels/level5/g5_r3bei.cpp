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
std::string tile(int k) { return "f" + std::to_string(k); }
}  // namespace

rt::Needs g5_r3bei::needs() {
    rt::Needs n = needsOf(design()).child("ct");
    for (int k = 2; k <= kTiles; ++k) n.child(tile(k));
    return n;
}

g5_r3bei::g5_r3bei(const rt::ClipInit& init) : Socket(init, design()) {
    for (int k = 1; k <= kTiles; ++k) {
        if (rt::MovieClip* t = clip(tile(k))) {
            t->gotoAndStop(1);
            t->mouseChildren = false;
        }
    }
    show("ct", false);
    poll(kCheckMs, [this] { check(); });
    begin();
}

void g5_r3bei::onOtherTap(const std::string& name, rt::Event&) {
    int k = numbered(name, "f", 1, kTiles);
    // The first tile is the leaf itself; the others turn only once it is in.
    if (k == 0 || (k > 1 && !used("g5_leaf"))) return;
    turn(k);
    if (int linked = kLinked[static_cast<size_t>(k - 1)]) turn(linked);
}

void g5_r3bei::turn(int k) {
    int& st = state_[static_cast<size_t>(k - 1)];
    st = 3 - st;
    if (rt::MovieClip* t = clip(tile(k))) t->gotoAndStop(st);
}

void g5_r3bei::check() {
    for (int st : state_)
        if (st != 2) return;
    stopPoll();
    sound("bgm_ok");
    say(527);
    show("ct", true);
}

}  // namespace game::level5
