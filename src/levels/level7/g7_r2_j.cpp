/*
 * Runs the stone through "wait", "open" and "opened". One stored flag, kHandleDown, decides
 * whether a tap may open it, and another, kJOpen, whether a later visit starts opened. Both ways
 * end on the last frame, where showPrize() shows the star unless it was found.
 */
#include "g7_r2_j.h"

#include "Level7Store.h"

namespace game::level7 {

g7_r2_j::g7_r2_j(const rt::ClipInit& init) : View(init) {
    stop();
    addFrameScript(totalFrames(), [this] {
        stop();
        showPrize();
    });
    onState("wait", [this] { enterWait(); });
    onState("open", [this] { play(); });
    onState("opened", [this] {
        gotoAndStop(totalFrames());
        if (rt::DisplayObject* stone = child("yuan")) stone->mouseEnabled = false;
        showPrize();
    });
    setState("wait");
    hookTaps();
}

rt::Needs g7_r2_j::needs() { return rt::Needs().child("yuan").child("ring").child("g7_starr"); }

void g7_r2_j::enterWait() {
    gotoAndStop(1);
    if (rt::MovieClip* ring = clip("ring")) {
        ring->stop();
        // Down is tested first, as the test for a used ring alone would draw a pulled handle as
        // merely on.
        if (Level7Store::flag(_r, Level7Store::kHandleDown)) ring->gotoAndStop("down");
        else if (used("g7_ring")) ring->gotoAndStop("on");
    }
    // A stone opened earlier skips "open", so its rolling is not played again.
    if (Level7Store::flag(_r, Level7Store::kJOpen)) setState("opened");
}

void g7_r2_j::showPrize() { show("g7_starr", !found("g7_starr")); }

void g7_r2_j::onTap(const std::string& name, rt::Event&) {
    if (name == "g7_starr") {
        pick("g7_starr", "g7_r2_j_02");
    } else if (name == "yuan" && inState({"wait"})) {
        if (!Level7Store::flag(_r, Level7Store::kHandleDown)) return say("g7_r2_j_01");
        // Kept at the tap, so leaving before the stone has rolled aside loses nothing.
        Level7Store::setFlag(_r, Level7Store::kJOpen);
        setState("open");
    }
}

}  // namespace game::level7
