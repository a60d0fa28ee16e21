/*
 * An OpenAtTap that reveals g2_paper on frame 5, with lang237.
 */
#include "g2_mczu_up.h"

namespace game::level2 {

g2_mczu_up::g2_mczu_up(const rt::ClipInit& init) : OpenAtTap(init, 5, "g2_paper", 237) {}

}  // namespace game::level2
