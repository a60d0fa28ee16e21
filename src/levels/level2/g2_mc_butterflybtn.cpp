/*
 * An OpenAtTap that reveals g2_amulet on frame 10, with lang204.
 */
#include "g2_mc_butterflybtn.h"

namespace game::level2 {

g2_mc_butterflybtn::g2_mc_butterflybtn(const rt::ClipInit& init) : OpenAtTap(init, 10, "g2_amulet", 204) {}

}  // namespace game::level2
