/*
 * A SocketReveal that takes g2_st and reveals g2_lxg on frame 20.
 */
#include "g2_r3top.h"

namespace game::level2 {

g2_r3top::g2_r3top(const rt::ClipInit& init) : SocketReveal(init, RevealSetup{"g2_st", 222, 0, false, nullptr, nullptr, 20, "g2_lxg", 212, 0}) {}

}  // namespace game::level2
