/*
 * Takes the hatch through "wait", "open" and "take", each step but the first needing the right
 * item selected. Every visit begins again at "wait", closed, even when the key has been used. The
 * ball reaches the bar through handOver(), called by a frame script or on leaving.
 */
#include "g7_r3_grounddoor.h"

namespace game::level7 {

g7_r3_grounddoor::g7_r3_grounddoor(const rt::ClipInit& init) : View(init) {
    stop();
    show("lock", !used("g7_key1"));
    addFrameScript(kHandOverFrame, [this] {
        // The leave handler is dropped first, as the ball is handed over here.
        onLeave(nullptr);
        if (_r) handOver(*_r);
    });
    addFrameScript(totalFrames(), [this] { stop(); });
    onState("wait", [this] {
        gotoAndStop(1);
        show("area", !used("g7_key1"));
        show("g7_arrow", !found("g7_arrow"));
    });
    onState("open", [this] {
        opened_ = true;
        gotoAndStop("open");
        show("g7_ball", !found("g7_ball"));
    });
    onState("take", [this] {
        // Set before play(), so there is no moment in the animation when leaving would lose the
        // ball.
        onLeave(handOver);
        play();
    });
    setState("wait");
    hookTaps();
}

rt::Needs g7_r3_grounddoor::needs() {
    // This asks for at least 32 frames, which keeps the hand-over on 31 apart from the stopping
    // script on the last frame.
    return rt::Needs().child("area").child("lock").child("g7_arrow").child("g7_ball").label("open").atLeast(
        kHandOverFrame + 1);
}

void g7_r3_grounddoor::handOver(MainGame& root) {
    ItemsBar* bar = root.itemsBar();
    ItemMc* ball = bar ? bar->item("g7_ball") : nullptr;
    if (ball && ball->finds == 0) bar->pickItem2("g7_ball", "g7_r3_grounddoor_03");
}

void g7_r3_grounddoor::onTap(const std::string& name, rt::Event&) {
    if (name == "g7_arrow") {
        pick("g7_arrow", "g7_r3_grounddoor_02");
    } else if (name == "area" && inState({"wait"})) {
        if (useSelected("g7_key1", {}, "g7_r3_grounddoor_01")) setState("open");
    } else if (name == "g7_ball" && inState({"open"})) {
        if (useSelected("g7_longplier", {}, "g7_r3_grounddoor_04")) setState("take");
    } else if (!opened_ && used("g7_key1")) {
        // On a later visit the key is spent and "area" hidden, so a tap on another part opens the
        // hatch again.
        setState("open");
    }
}

}  // namespace game::level7
