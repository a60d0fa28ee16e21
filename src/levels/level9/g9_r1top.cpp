/*
 * Runs the wheel lock on two frames, shut on 1 and open on 2. The round piece swaps the hole for
 * four wheels, taps step their digits, and a match with the level's code opens the lock. Digits
 * and the open flag live in the run fields, so a rebuilt lock resumes where it was left.
 */
#include "g9_r1top.h"

#include "runtime/TextField.h"

namespace game::level9 {

rt::Needs g9_r1top::needs() {
    return rt::Needs().child("hole").child("p1/tt").child("p2/tt").child("p3/tt").child("p4/tt").child("g9_dancer").atLeast(2);
}

g9_r1top::g9_r1top(const rt::ClipInit& init) : Level9View(init) {
    addFrameScript(1, *this, [this] { showLock(); });
    addFrameScript(2, *this, [this] {
        stop();
        show("g9_dancer", !found("g9_dancer"));
    });
    hookTaps();
}

void g9_r1top::showLock() {
    if (fields().g9_r1top_op) return gotoAndStop(2);
    stop();
    // The digits are written even while the wheels are hidden, so placing the piece later only has
    // to make them visible.
    for (int w = 1; w <= kWheels; ++w) showDigit(w);
    bool filled = used("g9_ypan");
    show("hole", !filled);
    showWheels(filled);
}

void g9_r1top::showWheels(bool on) {
    for (int w = 1; w <= kWheels; ++w) show("p" + std::to_string(w), on);
}

// Returns a reference so that onTap changes the kept digit in place. The wheel must be 1 to 4, as
// wheel - 1 indexes the array.
int& g9_r1top::digit(int wheel) {
    Level9Fields& f = fields();
    int* kept[] = {&f.g9_r1top_p1, &f.g9_r1top_p2, &f.g9_r1top_p3, &f.g9_r1top_p4};
    return *kept[wheel - 1];
}

void g9_r1top::showDigit(int wheel) {
    auto* w = childAs<rt::Container>("p" + std::to_string(wheel));
    if (auto* t = w ? w->childAs<rt::TextField>("tt") : nullptr) t->text = std::to_string(digit(wheel));
}

// The code is not fixed here: it is read from g9_box_p1 to g9_box_p4, and all four must match by
// position.
bool g9_r1top::codeSet() {
    const Level9Fields& f = fields();
    return f.g9_r1top_p1 == f.g9_box_p1 && f.g9_r1top_p2 == f.g9_box_p2 && f.g9_r1top_p3 == f.g9_box_p3 &&
           f.g9_r1top_p4 == f.g9_box_p4;
}

void g9_r1top::onTap(const std::string& name, rt::Event&) {
    // Handled before the frame check because the dancer is shown on frame 2, where the hole and
    // wheels no longer respond.
    if (name == "g9_dancer") {
        pick("g9_dancer", 902);
    } else if (currentFrame() != 1) {
        return;
    } else if (name == "hole") {
        if (!useSelected("g9_ypan", {}, {})) return;
        show("hole", false);
        showWheels(true);
    } else if (int w = numbered(name, "p", 1, kWheels)) {
        int& d = digit(w);
        // Steps 0 to 9 and wraps: 4 becomes 5, and 9 becomes (9 + 1) % 10 = 0.
        d = (d + 1) % 10;
        showDigit(w);
        if (!codeSet()) return;
        // Without this flag a later pass through frame 1 would show the lock shut again.
        fields().g9_r1top_op = true;
        sound("openlock");
        gotoAndStop(2);
    }
}

}  // namespace game::level9
