/*
 * Turns taps on a numbered clip into digits added to a record the derived class supplies.
 */
#include "PressClip.h"

#include <cctype>

namespace game::level10 {

PressClip::PressClip(const rt::ClipInit& init, std::string socketItem) : View(init), socketItem_(std::move(socketItem)) {
    // A press plays from frame 2 and comes to rest when it is back here.
    addFrameScript(1, *this, [this] { stop(); });
    hookTaps();
}

int PressClip::digitOf(const std::string& cls) {
    return !cls.empty() && std::isdigit(static_cast<unsigned char>(cls.back())) ? cls.back() - '0' : 0;
}

void PressClip::onTap(const std::string& name, rt::Event&) {
    int digit = digitOf(className());
    if (name != "area1" || digit == 0 || !used(socketItem_)) return;
    // record() is a reference: with "a" stored, a tap on figure 3 leaves "a3".
    record() += std::to_string(digit);
    gotoAndPlay(2);
}

}  // namespace game::level10
