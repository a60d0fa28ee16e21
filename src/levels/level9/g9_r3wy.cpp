/*
 * Runs the four-button wall on the shared RecordLock, with g9_yy_str as its record and g9_r3wy_op
 * as its solved flag. Solving swaps the buttons for the compartment.
 */
#include "g9_r3wy.h"

#include "Level9Fields.h"

namespace game::level9 {

rt::Needs g9_r3wy::needs() { return rt::Needs().child("y1").child("y2").child("y3").child("y4").child("ct"); }

g9_r3wy::g9_r3wy(const rt::ClipInit& init) : RecordLock(init, kAnswer, "puz_pass1") {
    stop();
    // A solved wall returns early, leaving "ct" in view and starting no checks.
    if (solved()) {
        showButtons(false);
        return;
    }
    show("ct", false);
    startChecks();
}

std::string& g9_r3wy::record() { return run<Level9Fields>().g9_yy_str; }

bool& g9_r3wy::solved() { return run<Level9Fields>().g9_r3wy_op; }

void g9_r3wy::onSolved() {
    show("ct", true);
    showButtons(false);
}

void g9_r3wy::showButtons(bool on) {
    for (const char* b : {"y1", "y2", "y3", "y4"}) show(b, on);
}

}  // namespace game::level9
