/*
 * Adds three states of its own to those of the Socket base. A tap on area3 leads from "opened" to
 * "inside", a tap on area4 from there to "rising", and the clip then plays until the script on
 * frame kCode enters "code". There the four digits are copied from the level's run fields into
 * text fields.
 */
#include "g5_r4yuanding.h"

#include <array>

#include "Level5Fields.h"
#include "runtime/TextField.h"

namespace game::level5 {

namespace {
common::SocketSetup design() {
    common::SocketSetup s;
    s.item = "g5_stargem";
    s.useText = 518;
    s.area = "area1";
    s.opener = "area2";
    s.ready = 2;
    s.openFrom = 3;
    s.opened = g5_r4yuanding::kOpened;
    s.openSound = "door_op3";
    return s;
}
}  // namespace

rt::Needs g5_r4yuanding::needs() {
    rt::Needs n = needsOf(design()).child("area3").child("area4").child("g5_handle").atLeast(kCode);
    for (const char* p : {"p1/tt", "p2/tt", "p3/tt", "p4/tt"}) n.child(p);
    return n;
}

g5_r4yuanding::g5_r4yuanding(const rt::ClipInit& init) : Socket(init, design()) {
    onState("inside", [this] { enterInside(); });
    // Starts one past the resting frame, 51 + 1 = 52, and runs on to frame 60, where enterCode()
    // stops it.
    onState("rising", [this] { gotoAndPlay(kInside + 1); });
    onState("code", [this] { enterCode(); });
    addFrameScript(kCode, *this, [this] {
        // Frame 60 moves on only out of "rising"; reached in another state it changes nothing.
        if (inState({"rising"})) setState("code");
    });
    begin();
}

void g5_r4yuanding::enterInside() {
    gotoAndStop(kInside);
    show("g5_handle", !found("g5_handle"));
}

void g5_r4yuanding::enterCode() {
    stop();
    // The handle can be picked in "inside" as well as here, so each entry asks again whether it
    // has been found.
    show("g5_handle", !found("g5_handle"));
    const Level5Fields& f = run<Level5Fields>();
    const std::pair<const char*, int> digits[] = {{"p1", f.g5_p1}, {"p2", f.g5_p2}, {"p3", f.g5_p3}, {"p4", f.g5_p4}};
    for (auto [holder, d] : digits) {
        auto* h = childAs<rt::Container>(holder);
        // A missing holder or field is passed over, and the other digits are still written.
        if (auto* t = h ? h->childAs<rt::TextField>("tt") : nullptr) t->text = std::to_string(d);
    }
}

// The wrench lies within reach in the opened dome and again once it has risen.
void g5_r4yuanding::onOtherTap(const std::string& name, rt::Event&) {
    if (name == "area3" && inState({"opened"})) setState("inside");
    else if (name == "area4" && inState({"inside"})) setState("rising");
    else if (name == "g5_handle" && inState({"inside", "code"})) pick("g5_handle", 506);
}

}  // namespace game::level5
