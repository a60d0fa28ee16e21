/*
 * Gives the arrows the same record string that g10_r3wb checks.
 */
#include "g10_r3warrs.h"

#include "Level10Fields.h"

namespace game::level10 {

std::string& g10_r3warrs::record() { return run<Level10Fields>().g10_tri_str; }

}  // namespace game::level10
