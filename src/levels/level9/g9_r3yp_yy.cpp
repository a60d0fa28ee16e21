/*
 * The record is one shared string, g9_yy_str, which the buttons append to in the order their
 * presses reach frame 15, so a press cut short leaves no digit.
 */
#include "g9_r3yp_yy.h"

namespace game::level9 {

g9_r3yp_yy::g9_r3yp_yy(const rt::ClipInit& init) : Level9View(init) {
    addFrameScript(1, *this, [this] { stop(); });
    addFrameScript(kCounts, *this, [this] {
        // digitOf gives the character code 0 for a class with no number, which tests false and
        // adds nothing.
        if (char d = digitOf(className())) fields().g9_yy_str += d;
    });
    hookTaps();
}

char g9_r3yp_yy::digitOf(const std::string& cls) {
    int n = numbered(cls, "g9_r3yp_yy", 1, 4);
    return n ? static_cast<char>('0' + n) : 0;
}

void g9_r3yp_yy::onTap(const std::string& name, rt::Event&) {
    if (name == "area1") gotoAndPlay(2);
}

}  // namespace game::level9
