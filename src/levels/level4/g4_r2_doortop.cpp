/*
 * Looks up a tapped spot's digit in resultData, flashes the spot, writes the digit into the number
 * field and plays the view. Taps on anything else give 0 and end early.
 */
#include "g4_r2_doortop.h"

#include "levels/common/PressButtons.h"
#include "runtime/TextField.h"

namespace game::level4 {

int g4_r2_doortop::digitOf(const std::string& spot) {
    for (const auto& [name, digit] : resultData)
        if (spot == name) return digit;
    return 0;
}

rt::Needs g4_r2_doortop::needs() { return rt::Needs().child("b1").child("b2").child("b3").child("numbox/numbox"); }

g4_r2_doortop::g4_r2_doortop(const rt::ClipInit& init) : View(init) {
    stop();
    onState("wait", [this] {
        gotoAndStop(1);
        // Alpha 0 hides the spots but leaves them in the view, where they can still be tapped.
        for (const auto& [spot, digit] : resultData)
            if (rt::DisplayObject* s = child(spot)) s->alpha = 0;
        // play() in onTap() leaves frame 1, and this stop catches the clip when it comes round
        // again, giving one showing per tap.
        addFrameScript(1, [this] { stop(); });
    });
    setState("wait");
    hookTaps();
}

void g4_r2_doortop::onTap(const std::string& name, rt::Event&) {
    int digit = digitOf(name);
    if (digit == 0) return;
    common::PressButtons::flash(*this, name, kFlashMs);
    auto* box = childAs<rt::Container>("numbox");
    // The outer numbox is a container and the text field inside it has the same name, hence the
    // two lookups.
    if (auto* t = box ? box->childAs<rt::TextField>("numbox") : nullptr) t->text = std::to_string(digit);
    play();
}

}  // namespace game::level4
