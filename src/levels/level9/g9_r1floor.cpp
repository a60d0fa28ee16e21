/*
 * Steps the floor through its resting frames: 1 with an empty slot, 2 with the star piece in, 10
 * with the boards lifted and 15 with the pit open. Each tap area counts on one of these frames, so
 * taps during the motion between them do nothing.
 */
#include "g9_r1floor.h"

namespace game::level9 {

namespace {
constexpr int kSlotFilled = 2, kLifted = 10, kOpen = 15;
}

rt::Needs g9_r1floor::needs() {
    return rt::Needs().child("area1").child("area2").child("area3").child("floor0").child("g9_hammer").atLeast(kOpen);
}

g9_r1floor::g9_r1floor(const rt::ClipInit& init) : Level9View(init) {
    // Read at construction, so picking the hammer does not bring up its print until the floor is
    // built anew.
    show("floor0", found("g9_hammer"));
    addFrameScript(1, *this, [this] {
        // The star piece is what is remembered here, not the lifting, so a rebuilt floor starts at
        // frame 2 and must be opened again.
        if (used("g9_star3")) return gotoAndStop(kSlotFilled);
        stop();
    });
    addFrameScript(kLifted, *this, [this] { stop(); });
    addFrameScript(kOpen, *this, [this] {
        stop();
        show("g9_hammer", !found("g9_hammer"));
    });
    hookTaps();
}

void g9_r1floor::onTap(const std::string& name, rt::Event&) {
    int at = currentFrame();
    if (name == "area1" && at == 1) {
        if (useSelected("g9_star3", {}, {})) gotoAndStop(kSlotFilled);
    } else if (name == "area2" && at == kSlotFilled) {
        gotoAndPlay(kSlotFilled + 1);
    } else if (name == "area3" && at == kLifted) {
        gotoAndPlay(kLifted + 1);
    } else if (name == "g9_hammer" && at == kOpen) {
        pick("g9_hammer", {});
    }
}

}  // namespace game::level9
