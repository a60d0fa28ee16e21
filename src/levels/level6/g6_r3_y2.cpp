/*
 * Turns a needle in small ticks and opens when a finished turn rests on the target. A tap fixes
 * the target, direction and distance, the tick handler uses them up, and only the end of the turn
 * compares the angle, so passing over the target does not count. The angle carries over from one
 * turn to the next. Once open, the view plays its own timeline, on which the wrench appears.
 */
#include "g6_r3_y2.h"

#include <cmath>
#include <cstdlib>

#include "levels/common/Degrees.h"
#include "levels/common/PressButtons.h"
#include "runtime/App.h"

namespace game::level6 {

namespace {
struct Button {
    const char* name;
    int step;
};
constexpr Button kButtons[] = {{"btn_left", -90}, {"btn_right", -120}, {"btn_top", 40}, {"btn_bottom", 135}};
constexpr int kWrenchFrames[] = {5, 7, 9, 11, 13};
}  // namespace

g6_r3_y2::g6_r3_y2(const rt::ClipInit& init) : View(init) {
    stop();
    onState("wait", [this] { enterWait(); });
    onState("ready", [this] { show("btn_bottom", true); });
    onState("open", [this] { enterOpen(); });
    // Each of these frames decides afresh whether the wrench shows, so one already taken stays
    // hidden.
    for (int f : kWrenchFrames)
        addFrameScript(f, *this, [this] { show("g6_wrench", !found("g6_wrench")); });
    addFrameScript(totalFrames(), *this, [this] { stop(); });
    setState("wait");
    hookTaps();
}

rt::Needs g6_r3_y2::needs() {
    rt::Needs n;
    n.child("area").child("needle").child("g6_wrench").atLeast(13);
    for (const Button& b : kButtons) n.child(b.name);
    return n;
}

int g6_r3_y2::stepOf(const std::string& button) {
    for (const Button& b : kButtons)
        if (button == b.name) return b.step;
    // Zero can mean "no button" because no entry in the table has a step of 0.
    return 0;
}

// 180 and -180 are one direction; it is kept as 180.
int g6_r3_y2::normalized(int degrees) { return common::normalDegrees(degrees); }

void g6_r3_y2::enterWait() {
    showWhileUsed({{"btn_bottom", "g6_a"}});
    for (const Button& b : kButtons) common::PressButtons::rest(*this, clip(b.name));
    // The first angle is read from the needle as drawn, rounded to whole degrees, so the sums
    // start from what the player sees.
    if (rt::DisplayObject* needle = child("needle")) angle_ = normalized(static_cast<int>(std::lround(needle->rotation)));
}

void g6_r3_y2::enterOpen() {
    sound("puz_pass1");
    gotoAndPlay(1);
}

void g6_r3_y2::onTap(const std::string& name, rt::Event&) {
    if (name == "area") {
        if (useSelected("g6_a", {}, "g6_r3_y2_01")) setState("ready");
    } else if (name == "g6_wrench") {
        pick("g6_wrench", "g6_r3_y2_02");
    } else if (int step = stepOf(name); step != 0) {
        rt::DisplayObject* bottom = child("btn_bottom");
        // All four buttons are dead until the bottom one is in, not just the missing one.
        if (!bottom || !bottom->visible) return;
        startTurn(step);
        common::PressButtons::playOnce(clip(name));
    }
}

// Nothing in the view takes taps while the needle moves.
void g6_r3_y2::startTurn(int step) {
    // The target keeps only the final direction, while direction_ and remaining_ keep the way
    // round: 135 + 135 is 270, stored as -90, yet the needle still travels 135 degrees clockwise.
    target_ = normalized(angle_ + step);
    direction_ = step > 0 ? 1 : -1;
    remaining_ = std::abs(step);
    mouseChildren = false;
    app().onTick(*this, "needle", [this] { turnTick(); });
}

// The last move lands on the target, so a turn always ends exactly there.
void g6_r3_y2::turnTick() {
    // A step of 40 takes 8 ticks: seven moves of 5 leave 5, and the eighth takes this branch.
    if (remaining_ <= kStepPerTick) {
        angle_ = target_;
        remaining_ = 0;
    } else {
        angle_ = normalized(angle_ + direction_ * kStepPerTick);
        remaining_ -= kStepPerTick;
    }
    if (rt::DisplayObject* needle = child("needle")) needle->rotation = angle_;
    if (remaining_ == 0) endTurn();
}

void g6_r3_y2::endTurn() {
    app().offTick(*this, "needle");
    mouseChildren = true;
    // From 0, the bottom button and then the left one three times give 135, 45, -45 and -135,
    // which is the target.
    if (angle_ != kTarget) return;
    // The buttons go dead at once, so no new turn can move the needle away during the delay before
    // opening.
    setButtonsLive(false);
    laterBeyond(kOpenDelayMs, [this] { setState("open"); }, [](MainGame& root) { root.playmusic("puz_pass1"); });
}

void g6_r3_y2::setButtonsLive(bool live) {
    for (const Button& b : kButtons)
        if (rt::DisplayObject* d = child(b.name)) d->mouseEnabled = live;
}

}  // namespace game::level6
