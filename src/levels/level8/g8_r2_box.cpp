/*
 * Turns discs in sets of three by half a turn until all four stand upside down, which opens the
 * box. A tap picks the set, and a tick hook then advances the angles in angles_ and copies them to
 * the discs; the test runs on the tick after the last step. The fourth disc has to be in place,
 * through the hot spot now or on an earlier visit, before any disc turns.
 */
#include "g8_r2_box.h"

#include "levels/common/Degrees.h"
#include "levels/common/PressButtons.h"
#include "runtime/App.h"

namespace game::level8 {

namespace {
constexpr int kHalfTurn = 180, kTurnStep = 18;  // degrees: a half turn over ten ticks
std::string discName(int k) { return "b" + std::to_string(k); }
}  // namespace

// Discs count from 1 and the table from 0. Disc 1 turns 1, 2 and 4, and tapping it twice brings
// those three back to where they were. A number outside 1 to 4 gives an empty set.
const std::vector<int>& g8_r2_box::turnedBy(int disc) {
    static const std::vector<int> table[kDiscs] = {{1, 2, 4}, {1, 2, 3}, {2, 3, 4}, {1, 3, 4}};
    static const std::vector<int> none;
    return disc >= 1 && disc <= kDiscs ? table[disc - 1] : none;
}

g8_r2_box::g8_r2_box(const rt::ClipInit& init) : View(init) {
    gotoAndStop(1);
    // The discs start as the artwork sets them, half of them perhaps upside down.
    for (int k = 1; k <= kDiscs; ++k) {
        rt::MovieClip* disc = clip(discName(k));
        common::PressButtons::rest(*this, disc);
        if (disc) angles_[k - 1] = common::wholeDegrees(disc->rotation);
    }
    onState("wait", [this] {
        stop();
        show("b4", used("g8_rr"));
        rt::DisplayObject* b4 = child("b4");
        show("area", !(b4 && b4->visible));
    });
    onState("ready", [this] {
        show("b4", true);
        show("area", false);
    });
    onState("open", [this] {
        if (opened_) return;
        opened_ = true;
        sound("openlock");
        gotoAndStop("open");
        show("g8_paper", !found("g8_paper"));
    });
    setState("wait");
    hookTaps();
}

rt::Needs g8_r2_box::needs() {
    rt::Needs n;
    n.child("area").child("g8_paper").label("open");
    for (int k = 1; k <= kDiscs; ++k) n.child(discName(k));
    return n;
}

void g8_r2_box::onTap(const std::string& name, rt::Event&) {
    if (name == "area" && inState({"wait"})) {
        if (useSelected("g8_rr", {}, "g8_r2_box_01")) setState("ready");
    } else if (int k = numbered(name, "b", 1, kDiscs)) {
        rt::DisplayObject* b4 = child("b4");
        // When g8_rr was used on an earlier visit the state stays "wait" while b4 shows, so the
        // disc is tested here and not the state.
        if (b4 && b4->visible) startTurn(k);
    } else if (name == "g8_paper") {
        pick("g8_paper", "g8_r2_box_02");
    }
}

// The view takes no taps until the turn is over; the tick hook is the view's and goes with it.
void g8_r2_box::startTurn(int disc) {
    common::PressButtons::playOnce(clip(discName(disc)));
    turning_ = turnedBy(disc);
    countdown_ = kHalfTurn;
    mouseChildren = false;
    app().onTick(*this, "turn", [this] { turnTick(); });
}

void g8_r2_box::turnTick() {
    // The count falls from 180 by 18 to 0 in ten ticks; the step has to divide the half turn, as
    // only an exact 0 ends it.
    if (countdown_ != 0) {
        for (int k : turning_) {
            int& a = angles_[k - 1];
            a = common::normalDegrees(a + kTurnStep);
            if (rt::DisplayObject* disc = child(discName(k))) disc->rotation = a;
        }
        countdown_ -= kTurnStep;
        return;
    }
    app().offTick(*this, "turn");
    mouseChildren = true;
    if (allUpsideDown()) setState("open");
}

bool g8_r2_box::allUpsideDown() const {
    // Both signs stand for the same position on screen.
    for (int a : angles_)
        if (a != 180 && a != -180) return false;
    return true;
}

}  // namespace game::level8
