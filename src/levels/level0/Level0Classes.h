#pragma once
#include "runtime/ClassRegistry.h"

namespace game::level0 {

// Level 0's scene and views: gameScene0, g0_r1 and its close-ups, g0_paper_v.
void registerClasses(rt::ClassRegistry& registry);

}  // namespace game::level0
