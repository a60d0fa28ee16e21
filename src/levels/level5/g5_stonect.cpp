/*
 * Sets up the Compartment base with g5_leaf and 510, adding no behaviour.
 */
#include "g5_stonect.h"

namespace game::level5 {

g5_stonect::g5_stonect(const rt::ClipInit& init) : Compartment(init, "g5_leaf", 510) {}

}  // namespace game::level5
