#include "g9_r3yp_yy.h"

namespace game::level9 {

g9_r3yp_yy::g9_r3yp_yy(const rt::ClipInit& init) : Level9View(init) {
    addFrameScript(1, *this, [this] { stop(); });
    addFrameScript(kCounts, *this, [this] { fields().g9_yy_str += digit(); });
    hookTaps();
}

// The button's number is its class name's last digit.
char g9_r3yp_yy::digit() const {
    std::string cls = className();
    char last = cls.empty() ? '1' : cls.back();
    return last >= '1' && last <= '4' ? last : '1';
}

void g9_r3yp_yy::onTap(const std::string& name, rt::Event&) {
    if (name == "area1") gotoAndPlay(2);
}

}  // namespace game::level9
