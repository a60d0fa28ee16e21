/*
 * A SocketReveal for g2_ypiece: g2_key1 shows from frame 9, takeable on 15.
 */
#include "g2_r1ball.h"

namespace game::level2 {

g2_r1ball::g2_r1ball(const rt::ClipInit& init) : SocketReveal(init, RevealSetup{"g2_ypiece", 216, 0, false, nullptr, nullptr, 15, "g2_key1", 201, 9}) {}

}  // namespace game::level2
