/*
 * Compares four digit wheels with a code held in the run's data and moves from "wait" to "open"
 * when they match. The constructor fetches the code and declares the states before it enters
 * "wait", since that handler already needs both. From then on taps either turn a wheel or, once
 * open, pick up the coin.
 */
#include "g0_r1_box.h"

#include "core/ArrayUtil.h"
#include "runtime/App.h"
#include "runtime/TextField.h"

namespace game::level0 {

rt::Needs g0_r1_box::needs() {
    return rt::Needs().child("n1/num").child("n2/num").child("n3/num").child("n4/num").child("g0_coin").label("open");
}

g0_r1_box::g0_r1_box(const rt::ClipInit& init)
    : View(init), wheels_(*this, _r, "g0.rooms.r1_box.", {"n1", "n2", "n3", "n4"}) {
    if (_r) resultData = _r->getData("g0.rooms.r1_box.number", ArrayUtil::randomNumbers(kWheels, app().random()));
    declareStates();
    setState("wait");
    hookTaps();
}

void g0_r1_box::declareStates() {
    onState("wait", [this] { enterWait(); });
    onState("open", [this] { enterOpen(); });
}

void g0_r1_box::enterWait() {
    stop();
    wheels_.restore();
    // Wheels restored to the right code mean the box was solved before, so it opens at once
    // without the delay turnWheel uses.
    if (solved()) {
        wheels_.lock();
        setState("open");
    }
    rt::MovieClip* tip = childAs<rt::MovieClip>("tip_nums");
    if (auto* t = tip ? tip->childAs<rt::TextField>("textfield") : nullptr) t->text = text("g0_r1_box_02");
    // This line still runs after the switch to "open" above, so the state is tested here to keep
    // the number hint hidden.
    show("tip_nums", !inState({"open"}) && found("g0_paper") && !found("g0_coin"));
}

void g0_r1_box::enterOpen() {
    gotoAndStop("open");
    bool coinHere = !found("g0_coin");
    show("g0_coin", coinHere);
    show("tip_coin", coinHere);
    show("tip_nums", false);
}

void g0_r1_box::onTap(const std::string& name, rt::Event& e) {
    if (inState({"wait"}) && wheels_.indexOf(name) >= 0) {
        turnWheel(name);
    } else if (name == "g0_coin" && inState({"open"}) && bar()) {
        bar()->pickItem(*e.target, "g0_r1_box_01");
        show("tip_coin", false);
    }
}

void g0_r1_box::turnWheel(const std::string& wheel) {
    wheels_.turn(wheel);
    if (!solved()) return;
    // Locking comes before the delay, so the solved digits stay put for the 200 ms until the box
    // opens.
    wheels_.lock();
    later(kOpenDelayMs, [this] { setState("open"); });
}

bool g0_r1_box::solved() const { return ArrayUtil::equal(nlohmann::json(wheels_.digits()), resultData); }

}  // namespace game::level0
