/*
 * Shows the two installed items in the room, without tap handling.
 */
#include "g2_r2.h"

namespace game::level2 {

g2_r2::g2_r2(const rt::ClipInit& init) : Level2View(init) {
    stop();
    showWhileUsed({{"g2_lxg", "g2_lxg"}, {"g2_amulet", "g2_amulet"}});
}

}  // namespace game::level2
