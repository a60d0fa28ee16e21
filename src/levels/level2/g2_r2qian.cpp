/*
 * An OpenAtTap that reveals g2_qian on frame 5, with lang209.
 */
#include "g2_r2qian.h"

namespace game::level2 {

g2_r2qian::g2_r2qian(const rt::ClipInit& init) : OpenAtTap(init, 5, "g2_qian", 209) {}

}  // namespace game::level2
