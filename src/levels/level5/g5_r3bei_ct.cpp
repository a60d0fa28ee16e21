/*
 * Gives the shared Compartment its item, g5_crowbar, and the number 504.
 */
#include "g5_r3bei_ct.h"

namespace game::level5 {

g5_r3bei_ct::g5_r3bei_ct(const rt::ClipInit& init) : Compartment(init, "g5_crowbar", 504) {}

}  // namespace game::level5
