/*
 * Shows three pieces in the room while their items count as used, and stops g8_s while it is
 * unused.
 */
#include "g8_r4.h"

namespace game::level8 {

g8_r4::g8_r4(const rt::ClipInit& init) : View(init) {
    gotoAndStop(1);
    showWhileUsed({{"g8_ybtn", "g8_ybtn"}, {"g8_s", "g8_s"}, {"g8_ff", "g8_ff"}});
    if (rt::MovieClip* piece = clip("g8_s"); piece && !used("g8_s")) piece->stop();
}

rt::Needs g8_r4::needs() { return rt::Needs().child("g8_ybtn").child("g8_s").child("g8_ff"); }

}  // namespace game::level8
