/*
 * Shows leaf and fire0 once their items have been used.
 */
#include "g5_r3.h"

namespace game::level5 {

g5_r3::g5_r3(const rt::ClipInit& init) : View(init) {
    stop();
    showWhileUsed({{"leaf", "g5_leaf"}, {"fire0", "g5_wolf"}});
}

}  // namespace game::level5
