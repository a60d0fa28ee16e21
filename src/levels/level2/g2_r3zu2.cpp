/*
 * A SocketReveal that takes g2_sj and reveals g2_nail on frame 10.
 */
#include "g2_r3zu2.h"

namespace game::level2 {

g2_r3zu2::g2_r3zu2(const rt::ClipInit& init) : SocketReveal(init, RevealSetup{"g2_sj", 219, 0, false, nullptr, "success2", 10, "g2_nail", 206, 0}) {}

}  // namespace game::level2
