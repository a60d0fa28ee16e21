#pragma once
#include "runtime/ClassRegistry.h"

namespace game {

// Binds every content class the game brings code for.
void registerGameClasses(rt::ClassRegistry& registry);

}  // namespace game
