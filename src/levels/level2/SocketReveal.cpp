/*
 * Translates a short RevealSetup into the settings of the common Socket and adds an optional early
 * look at the prize.
 */
#include "SocketReveal.h"

namespace game::level2 {

common::SocketSetup SocketReveal::socketOf(const RevealSetup& r) {
    common::SocketSetup s{.item = r.item, .useText = r.useText, .missingText = r.missingText, .area = "area1",
                          .opener = r.playsOnUse ? "-" : "area2", .prize = r.prize, .prizeText = r.prizeText};
    // Without playsOnUse the clip rests on 2 and area2 plays it from 3; with it, play starts at 2.
    s.ready = r.playsOnUse ? common::FrameRef() : common::FrameRef(2);
    s.openFrom = r.playsOnUse ? 2 : 3;
    s.opened = r.revealFrame;
    s.opensAtUse = r.playsOnUse;
    s.keepArea = true;
    if (r.useSound) s.useSound = r.useSound;
    if (r.stepSound) s.openSound = r.stepSound;
    return s;
}

SocketReveal::SocketReveal(const rt::ClipInit& init, const RevealSetup& setup)
    : Socket(init, socketOf(setup)), revealFrame_(setup.revealFrame) {
    if (setup.hideFrame > 0)
        addFrameScript(setup.hideFrame, *this, [this, prize = std::string(setup.prize)] { show(prize, !found(prize)); });
    begin();
}

}  // namespace game::level2
