#include "g2_r4box.h"

namespace game::level2 {

g2_r4box::g2_r4box(const rt::ClipInit& init) : Level2View(init) {
    addFrameScript(1, *this, [this] {
        if (_r && fields().g2_r4boxop) return gotoAndStop(2);
        stop();
        startCheck([this] { test(); });
    });
    addFrameScript(2, *this, [this] { stop(); });
}

// Only the five latest presses count: the entry is kept whole for the run.
void g2_r4box::test() {
    if (!_r) return;
    const std::string& s = fields().g2_arrstr;
    if (s.size() < 6 || s.compare(s.size() - 5, 5, "31321") != 0) return;
    sound("puz_pass2");
    stopPoll();
    fields().g2_r4boxop = true;
    gotoAndStop(2);
}

}  // namespace game::level2
