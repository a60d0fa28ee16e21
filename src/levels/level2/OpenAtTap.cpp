/*
 * Rests a clip on frame 1, plays it at a tap on area1 and stops on revealFrame_, where the prize
 * shows until found and only there can be taken.
 */
#include "OpenAtTap.h"

namespace game::level2 {

OpenAtTap::OpenAtTap(const rt::ClipInit& init, int revealFrame, const char* prize, int prizeText)
    : Level2View(init), revealFrame_(revealFrame), prize_(prize), prizeText_(prizeText) {
    addFrameScript(1, *this, [this] { stop(); });
    addFrameScript(revealFrame_, *this, [this] {
        stop();
        show(prize_, !found(prize_));
    });
    hookOwnTaps();
}

void OpenAtTap::onTap(const std::string& name, rt::Event&) {
    if (name == "area1" && currentFrame() == 1) gotoAndPlay(2);
    else if (name == prize_ && currentFrame() == revealFrame_) takeItem(prize_, prizeText_);
}

}  // namespace game::level2
