/*
 * Plays the desk's star order as a clue. A tap on area installs the turn button, and a tap on the
 * button turns it and enters the running state, whose timer calls nextStar every second until the
 * order is through.
 */
#include "g3_r2_bigpan.h"

#include <array>

#include "StarOrder.h"
#include "levels/common/PressButtons.h"
#include "runtime/App.h"

namespace game::level3 {

rt::Needs g3_r2_bigpan::needs() { return rt::Needs().child("g3_6ban"); }

g3_r2_bigpan::g3_r2_bigpan(const rt::ClipInit& init) : View(init) {
    stop();
    if (rt::MovieClip* button = clip("g3_6ban")) {
        button->mouseChildren = false;
        button->gotoAndStop(1);
        button->addFrameScript(kTurnEnd, *this, [button] { button->stop(); });
    }
    for (const char* n : kStars) common::PressButtons::rest(*this, clip(n));
    declareStates();
    setState("wait");
    hookTaps();
}

void g3_r2_bigpan::declareStates() {
    onState("wait", [this] {
        show("g3_6ban", used("g3_6ban"));
    });
    onState("ready", [this] {
        show("g3_6ban", true);
    });
    onState("running", [this] {
        // A timer left from an earlier turn must go first, or two would advance shown_ together
        // and the older one could no longer be cancelled through show_.
        app().timers().cancel(show_);
        shown_ = 0;
        show_ = app().timers().every(*this, kStarMs, [this] { nextStar(); });
    });
}

void g3_r2_bigpan::nextStar() {
    common::PressButtons::playOnce(clip(kStarOrder[shown_]));
    // After the seventh star shown_ is 7, the size of the order, so the timer ends before an
    // eighth entry is read.
    if (++shown_ == kStarOrder.size()) app().timers().cancel(show_);
}

void g3_r2_bigpan::turn() {
    if (rt::MovieClip* button = clip("g3_6ban")) button->play();
    sound("openlock");
    setState("running");
}

void g3_r2_bigpan::onTap(const std::string& name, rt::Event&) {
    if (name == "area" && !used("g3_6ban")) {
        if (!useSelected("g3_6ban", "g3_r2_bigpan_01", "g3_r2_bigpan_02")) return;
        setState("ready");
    } else if (name == "g3_6ban" && used("g3_6ban")) {
        turn();
    }
}

}  // namespace game::level3
