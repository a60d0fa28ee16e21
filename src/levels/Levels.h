#pragma once
#include "runtime/ClassRegistry.h"

namespace game {

// Binds the clip classes of every level.
void registerLevels(rt::ClassRegistry& registry);

}  // namespace game
