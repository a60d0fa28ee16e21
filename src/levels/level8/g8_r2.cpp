/*
 * Sets the room's pictures once, on construction, from what has been used so far; the runner is
 * stopped as well as hidden once g8_fw2 is used.
 */
#include "g8_r2.h"

namespace game::level8 {

g8_r2::g8_r2(const rt::ClipInit& init) : View(init) {
    gotoAndStop(1);
    bool running = !used("g8_fw2");
    show("y1_runner", running);
    if (rt::MovieClip* runner = clip("y1_runner"); runner && !running) runner->stop();
    showWhileUsed({{"g8_rr", "g8_rr"}, {"g8_yy", "g8_yy"}});
}

rt::Needs g8_r2::needs() { return rt::Needs().child("y1_runner").child("g8_rr").child("g8_yy"); }

}  // namespace game::level8
