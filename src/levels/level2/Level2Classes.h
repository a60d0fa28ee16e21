#pragma once
#include "runtime/ClassRegistry.h"

namespace game::level2 {

// Level 2's scene, its views and button clips, each under the name its content uses.
void registerClasses(rt::ClassRegistry& registry);

}  // namespace game::level2
