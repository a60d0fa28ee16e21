/*
 * Gives the shared Compartment its item, g5_chestblock, and the number 503.
 */
#include "g5_r3wct.h"

namespace game::level5 {

g5_r3wct::g5_r3wct(const rt::ClipInit& init) : Compartment(init, "g5_chestblock", 503) {}

}  // namespace game::level5
