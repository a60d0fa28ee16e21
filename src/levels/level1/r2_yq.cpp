/*
 * Takes the g1_lx item and then plays a repeating clue in the symbols clip. Placing the item, or
 * building the view with it already used, calls startCycle, whose tick callback starts a step
 * whenever none is running. Each step ends in stepDone, which advances stepIndex_ and frees the
 * next tick to go on.
 */
#include "r2_yq.h"

#include "runtime/App.h"
#include "runtime/Tweens.h"

namespace game::level1 {

rt::Needs r2_yq::needs() { return rt::Needs().child("area").child("g1_lx").child("symbols"); }

r2_yq::r2_yq(const rt::ClipInit& init) : View(init) {
    stop();
    bool placed = used("g1_lx");
    show("area", !placed);
    show("g1_lx", placed);
    show("symbols", placed);
    if (rt::MovieClip* s = clip("symbols")) {
        s->stop();
        // The first step fades in from 0, so the clip must not show before it.
        s->alpha = 0;
    }
    if (placed) startCycle();
    hookTaps();
}

void r2_yq::onTap(const std::string& name, rt::Event&) {
    if (name != "area" || !useSelected("g1_lx", 27, 47)) return;
    show("area", false);
    show("g1_lx", true);
    show("symbols", true);
    startCycle();
    sound("puz_pass6");
}

// Driven by the view's own ticks, so the cycle ends with the view.
void r2_yq::startCycle() {
    app().onTick(*this, "clue", [this] { onTick(); });
}

void r2_yq::onTick() {
    if (!busy_) startStep();
}

void r2_yq::startStep() {
    rt::MovieClip* s = clip("symbols");
    if (!s) return;
    // A step outlasts many ticks; without this flag each tick would start another on top of it.
    busy_ = true;
    if (stepIndex_ == 1) {
        later(kHoldMs, [this] { stepDone(); });
        return;
    }
    rt::Step fade;
    if (stepIndex_ == 0) {
        showClueEntry();
        fade = rt::tween::to(s->self(), kFadeSeconds, rt::Ease::QuadIn, {rt::PropTo(rt::Prop::Alpha, 1, 0)});
    } else {
        fade = rt::tween::to(s->self(), kFadeSeconds, rt::Ease::QuadOut, {rt::PropTo(rt::Prop::Alpha, 0, 1)});
    }
    app().tweens().run(*this, fade, [this] { stepDone(); });
}

void r2_yq::showClueEntry() {
    rt::MovieClip* s = clip("symbols");
    int entry = kClue[clueIndex_];
    s->visible = entry != 0;
    if (entry != 0) s->gotoAndStop(entry);
    // The entries run 3, 2, 1, 4, 3, 0 and wrap; the closing 0 hides the clip for a whole round,
    // which marks where the order begins again.
    clueIndex_ = (clueIndex_ + 1) % static_cast<int>(kClue.size());
}

void r2_yq::stepDone() {
    stepIndex_ = (stepIndex_ + 1) % 3;
    busy_ = false;
}

}  // namespace game::level1
