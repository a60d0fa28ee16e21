#include "g4_r1_desk.h"

#include "Level4Code.h"
#include "runtime/App.h"

namespace game::level4 {

rt::Needs g4_r1_desk::needs() {
    return rt::Needs().child("n1/num").child("n2/num").child("n3/num").child("n4/num").child("g4_screwd").label("open");
}

g4_r1_desk::g4_r1_desk(const rt::ClipInit& init)
    : View(init), wheels_(*this, _r, "g4.r1_desk.nums.", {"n1", "n2", "n3", "n4"}) {
    stop();
    if (_r) resultData = Level4Code::value(*_r, app().random());
    onState("wait", [this] {
        gotoAndStop(1);
        wheels_.restore();
    });
    onState("open", [this] { enterOpen(); });
    setState("wait");
    hookTaps();
}

void g4_r1_desk::onTap(const std::string& name, rt::Event&) {
    if (name == "g4_screwd") pick("g4_screwd", "g4_r1_desk_01");
    else if (inState({"wait"}) && wheels_.indexOf(name) >= 0) turn(name);
}

// One pending opening at most, and it checks the wheels again when it comes:
// a turn away in the meantime keeps the drawer shut.
void g4_r1_desk::turn(const std::string& wheel) {
    wheels_.turn(wheel);
    if (!onCode()) return;
    laterOnce("open", kOpenDelayMs, [this] {
        if (inState({"wait"}) && onCode()) setState("open");
    });
}

void g4_r1_desk::enterOpen() {
    sound("puz_pass2");
    gotoAndStop("open");
    show("g4_screwd", !found("g4_screwd"));
    wheels_.restore();
    wheels_.lock();
}

}  // namespace game::level4
