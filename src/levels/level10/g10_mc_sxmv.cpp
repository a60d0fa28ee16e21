/*
 * Keeps the presses in the run's state, so they outlast the view.
 */
#include "g10_mc_sxmv.h"

#include "Level10Fields.h"

namespace game::level10 {

std::string& g10_mc_sxmv::record() { return run<Level10Fields>().g10_sx_str; }

}  // namespace game::level10
