#include "PressSocket.h"

#include <algorithm>

#include "PressWindow.h"

namespace game::level3 {

PressSocket::PressSocket(const rt::ClipInit& init, PressSocketSpec spec)
    : View(init), spec_(std::move(spec)), window_(spec_.order.size(), 0) {}

void PressSocket::begin() {
    stop();
    addFrameScript(spec_.openStop, *this, [this] { stop(); });
    setState("wait");
    hookTaps();
}

void PressSocket::setState(const std::string& s) {
    state_ = s;
    if (s == "wait") {
        if (used(spec_.item)) return setState("ready");
        gotoAndStop(1);
    } else if (s == "ready") {
        gotoAndStop("ready");
        restButtons();
    } else if (s == "open") {
        gotoAndPlay("open");
        restButtons();
        show(spec_.prize, !found(spec_.prize));
    }
}

void PressSocket::restButtons() {
    for (const std::string& b : spec_.buttons) PressWindow::rest(*this, clip(b));
}

void PressSocket::matched() {
    sound(spec_.sound);
    setState("open");
}

void PressSocket::onTap(const std::string& name, rt::Event&) {
    if (name == "area" && state_ == "wait") {
        if (!selected(spec_.item)) return say(spec_.missingKey);
        setState("ready");
        bar()->useItem(spec_.item, spec_.useKey);
        return;
    }
    if (name == spec_.prize) return pick(spec_.prize, spec_.prizeKey);
    auto it = std::find(spec_.buttons.begin(), spec_.buttons.end(), name);
    if (it != spec_.buttons.end() && state_ != "wait") onButton(static_cast<size_t>(it - spec_.buttons.begin()));
}

void PressSocket::onButton(size_t index) {
    if (ignoresPresses()) return;
    PressWindow::playOnce(clip(spec_.buttons[index]));
    if (PressWindow::press(window(), static_cast<int>(index) + 1, spec_.order)) matched();
}

}  // namespace game::level3
