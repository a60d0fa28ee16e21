/*
 * Shows the child btn only while g1_btn counts as used.
 */
#include "r2_p.h"

namespace game::level1 {

r2_p::r2_p(const rt::ClipInit& init) : View(init) {
    stop();
    showWhileUsed({{"btn", "g1_btn"}});
}

}  // namespace game::level1
