/*
 * Extends a socket with buttons that must be pressed in a set order. onOtherTap finds the tapped
 * button, onButton plays it and records its number, and a completed order calls matched, which
 * opens the view.
 */
#include "PressSocket.h"

#include <algorithm>

#include "levels/common/PressButtons.h"

namespace game::level3 {

common::SocketSetup PressSocket::socketOf(const PressSocketSetup& p) {
    return {.item = p.item, .useText = p.useKey, .missingText = p.missingKey, .opener = "-", .prize = p.prize,
            .prizeText = p.prizeKey, .ready = "ready", .openFrom = "open", .opened = p.openStop, .playsOpen = true,
            .openState = "open"};
}

rt::Needs PressSocket::needsOf(const PressSocketSetup& p) {
    rt::Needs n = Socket::needsOf(socketOf(p));
    for (const std::string& b : p.buttons) n.child(b);
    return n;
}

// The base reads setup before it is moved into press_, and window_ reads press_.order, so press_
// has to stay declared before window_.
PressSocket::PressSocket(const rt::ClipInit& init, PressSocketSetup setup)
    : Socket(init, socketOf(setup)), press_(std::move(setup)), window_(press_.order) {}

void PressSocket::restButtons() {
    for (const std::string& b : press_.buttons) common::PressButtons::rest(*this, clip(b));
}

void PressSocket::matched() {
    laterOnce("open", lastPressMs_, [this] {
        sound(press_.sound);
        setState("open");
    });
}

void PressSocket::onOtherTap(const std::string& name, rt::Event&) {
    auto it = std::find(press_.buttons.begin(), press_.buttons.end(), name);
    if (it != press_.buttons.end() && !inState({"wait"})) onButton(static_cast<size_t>(it - press_.buttons.begin()));
}

void PressSocket::onButton(size_t index) {
    if (ignoresPresses()) return;
    rt::MovieClip* button = clip(press_.buttons[index]);
    common::PressButtons::playOnce(button);
    // Stored before the press is judged, because matched uses it as the delay. The first button
    // has index 0 and is recorded as 1.
    lastPressMs_ = common::PressButtons::pressMs(button);
    if (window_.press(static_cast<int>(index) + 1)) matched();
}

}  // namespace game::level3
