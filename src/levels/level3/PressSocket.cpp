#include "PressSocket.h"

#include <algorithm>

#include "PressWindow.h"

namespace game::level3 {

PressSocket::PressSocket(const rt::ClipInit& init, PressSocketSetup setup)
    : View(init), setup_(std::move(setup)), window_(setup_.order.size(), 0) {}

void PressSocket::begin() {
    stop();
    addFrameScript(setup_.openStop, *this, [this] { stop(); });
    setState("wait");
    hookTaps();
}

void PressSocket::setState(const std::string& s) {
    state_ = s;
    if (s == "wait") {
        if (used(setup_.item)) return setState("ready");
        gotoAndStop(1);
    } else if (s == "ready") {
        gotoAndStop("ready");
        restButtons();
    } else if (s == "open") {
        gotoAndPlay("open");
        restButtons();
        show(setup_.prize, !found(setup_.prize));
    }
}

void PressSocket::restButtons() {
    for (const std::string& b : setup_.buttons) PressWindow::rest(*this, clip(b));
}

void PressSocket::matched() {
    sound(setup_.sound);
    setState("open");
}

void PressSocket::onTap(const std::string& name, rt::Event&) {
    if (name == "area" && state_ == "wait") {
        if (!selected(setup_.item)) return say(setup_.missingKey);
        setState("ready");
        bar()->useItem(setup_.item, setup_.useKey);
        return;
    }
    if (name == setup_.prize) return void(pick(setup_.prize, setup_.prizeKey));
    auto it = std::find(setup_.buttons.begin(), setup_.buttons.end(), name);
    if (it != setup_.buttons.end() && state_ != "wait") onButton(static_cast<size_t>(it - setup_.buttons.begin()));
}

void PressSocket::onButton(size_t index) {
    if (ignoresPresses()) return;
    PressWindow::playOnce(clip(setup_.buttons[index]));
    if (PressWindow::press(window(), static_cast<int>(index) + 1, setup_.order)) matched();
}

}  // namespace game::level3
