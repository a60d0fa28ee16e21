/*
 * Keeps the press record and the solved flag in the level's run fields and hands both to
 * RecordLock by reference. A solved wall hides its figures and starts no checks.
 */
#include "g10_r2wy.h"

#include "Level10Fields.h"

namespace game::level10 {

rt::Needs g10_r2wy::needs() {
    rt::Needs n;
    n.child("ct").child("tkeyon");
    for (int k = 1; k <= kFigures; ++k) n.child("s" + std::to_string(k) + "/area1");
    return n;
}

g10_r2wy::g10_r2wy(const rt::ClipInit& init) : RecordLock(init, kAnswer, "puz_pass4") {
    stop();
    if (solved()) {
        showFigures(false);
        return;
    }
    // Hidden until onSolved() shows it; the solved path above returns before this line.
    show("ct", false);
    startChecks();
}

std::string& g10_r2wy::record() { return run<Level10Fields>().g10_sx_str; }

bool& g10_r2wy::solved() { return run<Level10Fields>().g10_r2wy_op; }

void g10_r2wy::onSolved() {
    show("ct", true);
    say(1027);
    showFigures(false);
}

void g10_r2wy::showFigures(bool on) {
    for (int k = 1; k <= kFigures; ++k) show("s" + std::to_string(k), on);
}

}  // namespace game::level10
