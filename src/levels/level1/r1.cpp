/*
 * Ties the visibility of r1_ball to the used flag of g1_ybtn.
 */
#include "r1.h"

namespace game::level1 {

r1::r1(const rt::ClipInit& init) : View(init) {
    stop();
    showWhileUsed({{"r1_ball", "g1_ybtn"}});
}

}  // namespace game::level1
