/*
 * Gives the shared Compartment its item, g5_stargem, and the number 509.
 */
#include "g5_r1desktop_ct.h"

namespace game::level5 {

g5_r1desktop_ct::g5_r1desktop_ct(const rt::ClipInit& init) : Compartment(init, "g5_stargem", 509) {}

}  // namespace game::level5
