#pragma once
#include "runtime/ClassRegistry.h"

namespace game::level1 {

// Level 1's scene and its views, each under the bare name its content uses.
void registerClasses(rt::ClassRegistry& registry);

}  // namespace game::level1
