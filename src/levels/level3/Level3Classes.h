/*
 * Declares a free registerClasses that takes the registry by reference.
 */
#pragma once
#include "runtime/ClassRegistry.h"

namespace game::level3 {

void registerClasses(rt::ClassRegistry& registry);

}  // namespace game::level3
