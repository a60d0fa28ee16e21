/*
 * Turns four wheels kept in the g2_pp fields and polls until all four equal the drawn g2_p values,
 * then shows ct. The result is stored in r2bb_op, so turning a wheel afterwards does not close the
 * box.
 */
#include "g2_r2basebox.h"

namespace game::level2 {

rt::Needs g2_r2basebox::needs() { return rt::Needs().child("ct"); }

g2_r2basebox::g2_r2basebox(const rt::ClipInit& init) : Level2View(init) {
    stop();
    for (const char* w : {"pw1", "pw2", "pw3", "pw4"}) showWheel(w);
    bool open = _r && fields().r2bb_op;
    show("ct", open);
    // A solved box is not polled again, so its sound does not repeat on the next visit.
    if (!open) startCheck([this] { test(); });
    hookTaps();
}

int* g2_r2basebox::wheelField(const std::string& wheel) {
    if (!_r) return nullptr;
    if (wheel == "pw1") return &fields().g2_pp1;
    if (wheel == "pw2") return &fields().g2_pp2;
    if (wheel == "pw3") return &fields().g2_pp3;
    if (wheel == "pw4") return &fields().g2_pp4;
    return nullptr;
}

void g2_r2basebox::showWheel(const std::string& wheel) {
    int* f = wheelField(wheel);
    // The field's value is the frame number: 7 shows frame 7.
    if (rt::MovieClip* w = clip(wheel); w && f) w->gotoAndStop(*f);
}

// Wheels turn 1 to 9 and round again, also on an open box.
void g2_r2basebox::onTap(const std::string& name, rt::Event&) {
    int* f = wheelField(name);
    // Taps on anything but a wheel end here.
    if (!f) return;
    *f = *f + 1 >= 10 ? 1 : *f + 1;
    showWheel(name);
}

void g2_r2basebox::test() {
    if (!_r || fields().g2_p1 != fields().g2_pp1 || fields().g2_p2 != fields().g2_pp2 || fields().g2_p3 != fields().g2_pp3 ||
        fields().g2_p4 != fields().g2_pp4)
        return;
    stopPoll();
    sound("openlock");
    fields().r2bb_op = true;
    show("ct", true);
}

}  // namespace game::level2
