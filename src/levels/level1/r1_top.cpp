/*
 * Runs a chain of puzzles in which step_ decides what a tap means: Placing, Knobs, Rotors, then
 * Done. Each step is entered by the method that solves the one before it, so taps meant for a
 * later step have no effect early. The item flags outlast the view, while knob and rotor positions
 * do not: a new visit starts at Placing or Knobs.
 */
#include "r1_top.h"

#include <cmath>

#include "levels/common/Degrees.h"
#include "runtime/App.h"

namespace game::level1 {

rt::Needs r1_top::needs() {
    return rt::Needs().child("leftball").child("rightball").child("area").child("area2").child("y1").child("y2")
        .child("y3").child("box").child("g1_key1").atLeast(2);
}

r1_top::r1_top(const rt::ClipInit& init) : View(init) {
    stop();
    for (const char* n : {"leftball", "rightball"})
        if (rt::MovieClip* knob = clip(n)) {
            // Taps arrive with the innermost name, so the knob's inner parts are shut off to make
            // the knob itself the target.
            knob->mouseChildren = false;
            knob->gotoAndStop(1);
        }
    if (used("g1_ybtn")) {
        step_ = Step::Knobs;
        show("area", false);
    } else {
        show("rightball", false);
    }
    hookTaps();
}

int r1_top::normalised(int degrees) { return common::normalDegrees(degrees); }

void r1_top::onTap(const std::string& name, rt::Event&) {
    switch (step_) {
    case Step::Placing: placeKnob(); break;
    case Step::Knobs:
        if (name == "leftball" || name == "rightball") turnKnob(name);
        break;
    case Step::Rotors:
        if (name == "area2") placeHalfMoon();
        else if (int k = numbered(name, "y", 1, 3)) turnRotor(k - 1);
        break;
    case Step::Done:
        if (name == "g1_key1") pick("g1_key1", 5);
        break;
    }
}

void r1_top::placeKnob() {
    if (!useSelected("g1_ybtn", 16, 44)) return;
    show("rightball", true);
    show("area", false);
    step_ = Step::Knobs;
}

// A knob runs 1, 6, 11, 16, 21 and back down, turning at either end.
void r1_top::turnKnob(const std::string& name) {
    rt::MovieClip* knob = clip(name);
    if (!knob) return;
    int& dir = direction_[name == "leftball" ? 0 : 1];
    int f = knob->currentFrame();
    if (f < 5) dir = 1;
    else if (f > 20) dir = -1;
    // The stops are five apart from 1, so only 1 is below 5 and only 21 is above 20. From 21 the
    // step goes to 16, from 1 to 6, and the frame never leaves 1 to 21.
    knob->gotoAndStop(f + kKnobStep * dir);
    rt::MovieClip* left = clip("leftball");
    rt::MovieClip* right = clip("rightball");
    if (coverPending_ || !left || !right) return;
    if (left->currentFrame() != kKnobOpen || right->currentFrame() != kKnobOpen) return;
    // The flag is never cleared, so turning the knobs during the delay cannot queue a second
    // opening.
    coverPending_ = true;
    sound("bgm_ok");
    later(kCoverDelayMs, [this] { openCover(); });
}

void r1_top::openCover() {
    gotoAndStop(2);
    step_ = Step::Rotors;
    show("area2", !used("g1_halfround"));
    show("g1_key1", false);
    show("box", false);
    for (int k = 0; k < 3; ++k)
        if (rt::MovieClip* r = rotor(k)) {
            r->mouseChildren = false;
            // The display's angle is rounded to whole degrees and normalised, because turnRotor
            // compares it exactly with kTargets.
            angles_[k] = normalised(static_cast<int>(std::lround(r->rotation)));
            r->rotation = angles_[k];
        }
    show("y2", used("g1_halfround"));
}

void r1_top::placeHalfMoon() {
    if (!useSelected("g1_halfround", 26, 43)) return;
    show("area2", false);
    show("y2", true);
}

void r1_top::turnRotor(int k) {
    // The rotors stay fixed until the half-moon object is in, as y2 is not shown before that.
    if (!used("g1_halfround")) return;
    // A quarter turn from 180 gives 270, which is stored as -90; without this the targets of -90
    // would never match.
    angles_[k] = normalised(angles_[k] + 90);
    if (rt::MovieClip* r = rotor(k)) r->rotation = angles_[k];
    if (angles_ == kTargets) openBox();
}

void r1_top::openBox() {
    step_ = Step::Done;
    sound("puz_pass1");
    show("box", true);
    show("g1_key1", !found("g1_key1"));
}

}  // namespace game::level1
