/*
 * Frame scripts carry the clip: frame 1 stops it, a tap there plays it on from frame 2, and the
 * reveal frame stops it again.
 */
#include "OpenAtTap.h"

namespace game::common {

OpenAtTap::OpenAtTap(const rt::ClipInit& init, int revealFrame, std::string prize, Message prizeText, std::string area)
    : View(init), revealFrame_(revealFrame), prize_(std::move(prize)), prizeText_(std::move(prizeText)),
      area_(std::move(area)) {
    addFrameScript(1, *this, [this] { stop(); });
    addFrameScript(revealFrame_, *this, [this] {
        stop();
        show(prize_, !found(prize_));
    });
    hookTaps();
}

// The frame checks keep a tap during the opening from restarting it or taking the prize early.
void OpenAtTap::onTap(const std::string& name, rt::Event&) {
    if (name == area_ && currentFrame() == 1) gotoAndPlay(2);
    else if (name == prize_ && currentFrame() == revealFrame_) pick(prize_, prizeText_);
}

}  // namespace game::common
