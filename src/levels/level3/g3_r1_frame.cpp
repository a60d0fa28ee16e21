/*
 * Spends the selected fish on a tap and opens on the gemstone. The open state plays from its label
 * to the stop at frame 20, and the gemstone is then taken with a tap of its own.
 */
#include "g3_r1_frame.h"

namespace game::level3 {

rt::Needs g3_r1_frame::needs() { return rt::Needs().child("g3_fish").child("g3_gemstone").label("open"); }

g3_r1_frame::g3_r1_frame(const rt::ClipInit& init) : View(init) {
    stop();
    addFrameScript(kOpenStop, *this, [this] { stop(); });
    declareStates();
    // The handlers are declared first, since this call needs the one for wait.
    setState("wait");
    hookTaps();
}

// The fish's place is dim until the fish is in it, then takes no more taps.
void g3_r1_frame::placeFish(bool placed) {
    rt::DisplayObject* fish = child("g3_fish");
    if (!fish) return;
    fish->blend = placed ? rt::BlendMode::Normal : rt::BlendMode::Subtract;
    fish->alpha = placed ? 1.0 : 0.68;
    fish->mouseEnabled = !placed;
}

void g3_r1_frame::declareStates() {
    onState("wait", [this] {
        placeFish(used("g3_fish"));
        show("g3_gemstone", false);
        // A view built after the fish was used goes straight on to open. The return matters:
        // without it the next line would send the view back to frame 1.
        if (used("g3_fish")) return setState("open");
        gotoAndStop(1);
    });
    onState("open", [this] {
        placeFish(true);
        gotoAndPlay("open");
        sound("openlock");
        show("g3_gemstone", !found("g3_gemstone"));
    });
}

void g3_r1_frame::onTap(const std::string& name, rt::Event&) {
    if (name == "g3_fish" && state_ == "wait") {
        if (!useSelected("g3_fish", "g3_r1_frame_01", kMissing)) return;
        setState("open");
    } else if (name == "g3_gemstone") {
        pick("g3_gemstone", "g3_r1_frame_02");
    }
}

}  // namespace game::level3
