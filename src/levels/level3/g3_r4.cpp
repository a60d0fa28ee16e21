/*
 * Shows g3_gemstone and mouth once the g3_gemstone item has been used.
 */
#include "g3_r4.h"

namespace game::level3 {

g3_r4::g3_r4(const rt::ClipInit& init) : View(init) {
    stop();
    showWhileUsed({{"g3_gemstone", "g3_gemstone"}, {"mouth", "g3_gemstone"}});
}

}  // namespace game::level3
