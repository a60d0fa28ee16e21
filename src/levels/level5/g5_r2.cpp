/*
 * Shows three placed pieces according to whether their items have been used.
 */
#include "g5_r2.h"

namespace game::level5 {

g5_r2::g5_r2(const rt::ClipInit& init) : View(init) {
    stop();
    showWhileUsed({{"stoneblock", "g5_stoneblock"}, {"chestblock", "g5_chestblock"}, {"uhandle", "g5_uhandle"}});
}

}  // namespace game::level5
