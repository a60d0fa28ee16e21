/*
 * Builds the room's picture once, at construction, from the run's used items and the ring
 * positions that g5_r1quan turns.
 */
#include "g5_r1.h"

#include "Level5Fields.h"

namespace game::level5 {

rt::Needs g5_r1::needs() { return rt::Needs().child("g5_rbtn").child("g5_stargem").child("g5_zz").child("q1").child("q2").child("q3"); }

g5_r1::g5_r1(const rt::ClipInit& init) : View(init) {
    stop();
    showWhileUsed({{"g5_rbtn", "g5_rbtn"}, {"g5_stargem", "g5_stargem"}, {"g5_zz", "g5_zz"}});
    const Level5Fields& f = run<Level5Fields>();
    const std::pair<const char*, int> rings[] = {{"q1", f.g5_q1}, {"q2", f.g5_q2}, {"q3", f.g5_q3}};
    for (auto [ring, at] : rings)
        if (rt::MovieClip* q = clip(ring)) q->gotoAndStop(at);
    // The ring q1 is positioned with the others but stays hidden until the handle has been used.
    show("q1", used("g5_handle"));
}

}  // namespace game::level5
