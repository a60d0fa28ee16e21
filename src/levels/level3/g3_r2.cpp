/*
 * Shows each of two parts while its item counts as used.
 */
#include "g3_r2.h"

namespace game::level3 {

g3_r2::g3_r2(const rt::ClipInit& init) : View(init) {
    stop();
    showWhileUsed({{"g3_6ban", "g3_6ban"}, {"g3_handle", "g3_handle"}});
}

}  // namespace game::level3
