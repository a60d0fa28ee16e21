/*
 * Gives the shared Compartment its item, g5_key1, and the number 508.
 */
#include "g5_quan_ct.h"

namespace game::level5 {

g5_quan_ct::g5_quan_ct(const rt::ClipInit& init) : Compartment(init, "g5_key1", 508) {}

}  // namespace game::level5
