/*
 * Shows the two installed items in the room; handles no taps itself.
 */
#include "g2_r1.h"

namespace game::level2 {

g2_r1::g2_r1(const rt::ClipInit& init) : Level2View(init) {
    stop();
    showWhileUsed({{"g2_ypiece", "g2_ypiece"}, {"g2_butterfly", "g2_butterfly"}});
}

}  // namespace game::level2
