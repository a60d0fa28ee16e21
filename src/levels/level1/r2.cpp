/*
 * Ties four placed items to their used flags; each child bears its item's name.
 */
#include "r2.h"

namespace game::level1 {

r2::r2(const rt::ClipInit& init) : View(init) {
    stop();
    showWhileUsed({{"g1_lx", "g1_lx"}, {"g1_btn", "g1_btn"}, {"g1_screw", "g1_screw"}, {"g1_lun", "g1_lun"}});
}

}  // namespace game::level1
