/*
 * Shows the three installed items in the room; handles no taps itself.
 */
#include "g2_r3.h"

namespace game::level2 {

g2_r3::g2_r3(const rt::ClipInit& init) : Level2View(init) {
    stop();
    showWhileUsed({{"g2_gem", "g2_gem"}, {"g2_st", "g2_st"}, {"g2_sj", "g2_sj"}});
}

}  // namespace game::level2
