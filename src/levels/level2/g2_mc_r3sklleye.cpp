/*
 * A SocketReveal that takes g2_gem, plays on at once and reveals g2_sj.
 */
#include "g2_mc_r3sklleye.h"

namespace game::level2 {

g2_mc_r3sklleye::g2_mc_r3sklleye(const rt::ClipInit& init) : SocketReveal(init, RevealSetup{"g2_gem", 217, 235, true, nullptr, nullptr, 10, "g2_sj", 213, 0}) {}

}  // namespace game::level2
