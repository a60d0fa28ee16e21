/*
 * Switches a cabinet by taps between its first frame, "open" and "paper". The code is fetched
 * once, in the constructor, and written out whenever the paper is entered.
 */
#include "g6_r2_k2.h"

#include "Level6Codes.h"
#include "runtime/TextField.h"

namespace game::level6 {

g6_r2_k2::g6_r2_k2(const rt::ClipInit& init) : View(init) {
    stop();
    if (_r) resultData = Level6Codes::wheelCode(*_r, app().random());
    onState("wait", [this] { gotoAndStop(1); });
    onState("open", [this] { gotoAndStop("open"); });
    onState("paper", [this] {
        gotoAndStop("paper");
        if (auto* t = childAs<rt::TextField>("nums")) t->text = Level6Codes::joined(resultData);
    });
    setState("wait");
    hookTaps();
}

rt::Needs g6_r2_k2::needs() {
    rt::Needs n;
    n.label("open").label("paper").child("area").child("paper").child("nums");
    return n;
}

// The paper is read up close; any tap puts it back on its shelf.
void g6_r2_k2::onTap(const std::string& name, rt::Event&) {
    // The label is tested first, so that a tap on "paper" while reading goes back to "open"
    // instead of entering "paper" again.
    if (currentLabel() == "paper") setState("open");
    else if (name == "area") setState("open");
    else if (name == "paper") setState("paper");
}

}  // namespace game::level6
