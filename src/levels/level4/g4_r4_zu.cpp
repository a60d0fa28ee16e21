/*
 * Lights the pillar once g4_suozi is used, either by a tap on area with it selected or directly
 * from the wait handler on a later visit.
 */
#include "g4_r4_zu.h"

#include "Level4Code.h"
#include "runtime/App.h"
#include "runtime/TextField.h"

namespace game::level4 {

rt::Needs g4_r4_zu::needs() { return rt::Needs().child("area").child("numbox").atLeast(kLitFrame); }

g4_r4_zu::g4_r4_zu(const rt::ClipInit& init) : View(init) {
    stop();
    onState("wait", [this] {
        gotoAndStop(1);
        if (used("g4_suozi")) setState("light");
    });
    onState("light", [this] { enterLight(); });
    setState("wait");
    hookTaps();
}

void g4_r4_zu::onTap(const std::string& name, rt::Event&) {
    if (name != "area" || !inState({"wait"})) return;
    if (useSelected("g4_suozi", {}, "g4_r4_zu_01")) setState("light");
}

// The text is filled in on entry to light; without a numbox or a root the frame still changes but
// no code is written.
void g4_r4_zu::enterLight() {
    gotoAndStop(kLitFrame);
    auto* box = childAs<rt::TextField>("numbox");
    if (box && _r) box->text = Level4Code::text(*_r, app().random());
}

}  // namespace game::level4
