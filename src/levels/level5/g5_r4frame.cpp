/*
 * Moves on to frame 2 when g5_knife has been used, and otherwise rests at frame 1.
 */
#include "g5_r4frame.h"

namespace game::level5 {

g5_r4frame::g5_r4frame(const rt::ClipInit& init) : View(init) {
    addFrameScript(1, *this, [this] {
        if (used("g5_knife")) gotoAndStop(2);
        else stop();
    });
    addFrameScript(2, *this, [this] { stop(); });
}

}  // namespace game::level5
