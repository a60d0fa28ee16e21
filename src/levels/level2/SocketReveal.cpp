#include "SocketReveal.h"

namespace game::level2 {

SocketReveal::SocketReveal(const rt::ClipInit& init, SocketSetup setup) : Level2View(init), setup_(setup) {
    addFrameScript(1, *this, [this] { onFirstFrame(); });
    if (!setup_.playsOnUse) addFrameScript(2, *this, [this] { stop(); });
    if (setup_.hideFrame > 0) addFrameScript(setup_.hideFrame, *this, [this] { showPrize(); });
    addFrameScript(setup_.revealFrame, *this, [this] {
        stop();
        showPrize();
    });
    hookOwnTaps();
}

void SocketReveal::onFirstFrame() {
    stop();
    if (used(setup_.item)) gotoAndStop(setup_.playsOnUse ? setup_.revealFrame : 2);
}

void SocketReveal::showPrize() { show(setup_.prize, !found(setup_.prize)); }

void SocketReveal::onSocket() {
    if (!putItem(setup_.item, setup_.useText, setup_.missingText)) return;
    if (setup_.useSound) sound(setup_.useSound);
    if (setup_.playsOnUse) gotoAndPlay(2);
    else gotoAndStop(2);
}

void SocketReveal::onTap(const std::string& name, rt::Event&) {
    int f = currentFrame();
    if (name == "area1" && f == 1) {
        onSocket();
    } else if (name == "area2" && f == 2 && !setup_.playsOnUse) {
        if (setup_.stepSound) sound(setup_.stepSound);
        gotoAndPlay(3);
    } else if (name == setup_.prize && f == setup_.revealFrame) {
        takeItem(setup_.prize, setup_.prizeText);
    }
}

}  // namespace game::level2
