#include "g2_syb.h"

namespace game::level2 {

namespace {
constexpr int kDownFrame = 5;
}

g2_syb::g2_syb(const rt::ClipInit& init) : Level2View(init) {
    addFrameScript(1, *this, [this] { stop(); });
    addFrameScript(kDownFrame, *this, [this] { stop(); });
    hookTaps();
}

// A full entry takes no more digits: the desk judges it at its next test,
// so it can never grow past the length the desk reads.
void g2_syb::onTap(const std::string& name, rt::Event&) {
    if (name != "area1" || !_r || fields().g2_r2deskstr.size() >= kEntryLength) return;
    std::string cls = className();
    char digit = cls.empty() ? '1' : cls.back();
    if (digit < '1' || digit > '9') return;
    fields().g2_r2deskstr += digit;
    gotoAndPlay(2);
}

}  // namespace game::level2
