/*
 * Rests the room and ties its g6_ff part to that item's use.
 */
#include "g6_r1.h"

namespace game::level6 {

g6_r1::g6_r1(const rt::ClipInit& init) : View(init) {
    stop();
    showWhileUsed({{"g6_ff", "g6_ff"}});
}

}  // namespace game::level6
