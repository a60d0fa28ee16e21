/*
 * Only fills in the setup; the behaviour comes from the SocketReveal base.
 */
#include "g2_saizimc.h"

namespace game::level2 {

g2_saizimc::g2_saizimc(const rt::ClipInit& init) : SocketReveal(init, RevealSetup{"g2_saizi2", 0, 0, true, "puz_pass2", nullptr, 80, "g2_st", 210, 0}) {}

}  // namespace game::level2
