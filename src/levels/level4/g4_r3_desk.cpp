/*
 * Runs a dial lock in three states, wait, ready and opened. The constructor enters wait, which
 * passes straight to ready if g4_budao is already used; otherwise a tap on area with that item
 * does it. Dial taps then advance frames until dialsRead() matches resultData.
 */
#include "g4_r3_desk.h"

namespace game::level4 {

rt::Needs g4_r3_desk::needs() {
    rt::Needs n;
    n.child("area").child("cover").child("g4_handle").label("ready");
    for (const char* d : kDials) n.child(d);
    return n;
}

g4_r3_desk::g4_r3_desk(const rt::ClipInit& init) : View(init) {
    stop();
    onState("wait", [this] {
        gotoAndStop(1);
        if (used("g4_budao")) setState("ready");
    });
    onState("ready", [this] { enterReady(); });
    onState("opened", [this] { enterOpened(); });
    setState("wait");
    hookTaps();
}

// Frames count from 1 and the modulo skips the last one: with 6 frames, 4 gives 5, and 5 gives 6 %
// 6 = 0, hence 1. Zero frames also give 1.
int g4_r3_desk::nextFrame(int frame, int frames) {
    int next = frames > 0 ? (frame + 1) % frames : 0;
    return next == 0 ? 1 : next;
}

void g4_r3_desk::enterReady() {
    gotoAndStop("ready");
    show("g4_handle", false);
    for (const char* d : kDials)
        if (rt::MovieClip* dial = clip(d)) {
            dial->mouseChildren = false;
            dial->gotoAndStop(1);
        }
}

void g4_r3_desk::enterOpened() {
    sound("openlock");
    show("cover", false);
    show("g4_handle", !found("g4_handle"));
}

// A missing dial counts as unread, so the lock cannot open on an incomplete view.
bool g4_r3_desk::dialsRead() const {
    for (size_t k = 0; k < kDials.size(); ++k) {
        rt::MovieClip* dial = clip(kDials[k]);
        if (!dial || dial->currentFrame() != resultData[k]) return false;
    }
    return true;
}

void g4_r3_desk::onTap(const std::string& name, rt::Event&) {
    if (name == "g4_handle") return void(pick("g4_handle", "g4_r3_desk_02"));
    if (name == "area" && inState({"wait"})) {
        if (useSelected("g4_budao", {}, "g4_r3_desk_01")) setState("ready");
        return;
    }
    if (!inState({"ready", "opened"})) return;
    for (const char* d : kDials)
        if (rt::MovieClip* dial = clip(d); dial && name == d) {
            dial->gotoAndStop(nextFrame(dial->currentFrame(), dial->totalFrames()));
            if (dialsRead()) setState("opened");
        }
}

}  // namespace game::level4
