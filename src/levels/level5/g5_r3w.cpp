#include "g5_r3w.h"

namespace game::level5 {

namespace {
std::string tile(int k) { return "b" + std::to_string(k); }
}  // namespace

rt::Needs g5_r3w::needs() {
    rt::Needs n;
    for (int k = 1; k <= kTiles; ++k) n.child(tile(k));
    return n.child("ct");
}

g5_r3w::g5_r3w(const rt::ClipInit& init) : View(init) {
    stop();
    for (int k = 1; k <= kTiles; ++k) {
        if (rt::MovieClip* t = clip(tile(k))) {
            t->gotoAndStop(1);
            t->mouseChildren = false;
        }
    }
    show("ct", false);
    poll(kCheckMs, [this] { check(); });
    hookTaps();
}

void g5_r3w::onTap(const std::string& name, rt::Event&) {
    if (numbered(name, "b", 1, kTiles) == 0) return;
    if (rt::MovieClip* t = clip(name)) t->gotoAndStop(3 - t->currentFrame());
}

void g5_r3w::check() {
    for (int k = 1; k <= kTiles; ++k) {
        rt::MovieClip* t = clip(tile(k));
        if (!t || t->currentFrame() != kPattern[static_cast<size_t>(k - 1)]) return;
    }
    sound("puz_pass2");
    stopPoll();
    show("ct", true);
}

}  // namespace game::level5
