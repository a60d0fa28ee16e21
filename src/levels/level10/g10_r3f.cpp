/*
 * Turns four dials at taps and compares them with the run's code every 500 ms until all match,
 * then opens. Positions and code both live in the level's run fields, so a later visit restores
 * the dials, or goes straight to the open frame.
 */
#include "g10_r3f.h"

#include "Level10Fields.h"

namespace game::level10 {

namespace {
std::string dialName(int k) { return "p" + std::to_string(k); }
}  // namespace

rt::Needs g10_r3f::needs() {
    rt::Needs n;
    n.child("g10_crowbar").atLeast(kOpen);
    for (int k = 1; k <= kDials; ++k) n.child(dialName(k));
    return n;
}

g10_r3f::g10_r3f(const rt::ClipInit& init) : View(init) {
    addFrameScript(kOpen, *this, [this] {
        stop();
        show("g10_crowbar", !found("g10_crowbar"));
    });
    hookTaps();
    if (run<Level10Fields>().g10_r3f_op) {
        gotoAndStop(kOpen);
        return;
    }
    stop();
    auto turned = dials();
    for (int k = 1; k <= kDials; ++k)
        if (rt::MovieClip* dial = clip(dialName(k))) {
            // Makes the dial itself the target of a tap, so the name that arrives is p1 to p4.
            dial->mouseChildren = false;
            dial->gotoAndStop(*turned[k - 1]);
        }
    poll(kCheckMs, [this] { check(); });
}

// Pointers into the run fields, so a turn made in onTap() is stored at once and check() reads it.
std::array<int*, g10_r3f::kDials> g10_r3f::dials() {
    Level10Fields& f = run<Level10Fields>();
    return {&f.g10_p_i1, &f.g10_p_i2, &f.g10_p_i3, &f.g10_p_i4};
}

std::array<int, g10_r3f::kDials> g10_r3f::code() {
    Level10Fields& f = run<Level10Fields>();
    return {f.g10_box_p1, f.g10_box_p2, f.g10_box_p3, f.g10_box_p4};
}

void g10_r3f::onTap(const std::string& name, rt::Event&) {
    if (name == "g10_crowbar" && currentFrame() == kOpen) {
        pick("g10_crowbar", 1041);
    } else if (int k = numbered(name, "p", 1, kDials); k && currentFrame() == 1) {
        int& symbol = *dials()[k - 1];
        symbol = symbol % kSymbols + 1;  // 1, 2, ... 8, 1: one way only
        if (rt::MovieClip* dial = clip(name)) dial->gotoAndStop(symbol);
    }
}

void g10_r3f::check() {
    auto turned = dials();
    auto wanted = code();
    for (int k = 0; k < kDials; ++k)
        if (*turned[k] != wanted[k]) return;
    // Stopped first, since another poll would find the same match and repeat the sound and the
    // text.
    stopPoll();
    sound("openlock");
    run<Level10Fields>().g10_r3f_op = true;
    say(1039);
    gotoAndStop(kOpen);
}

}  // namespace game::level10
