#pragma once
#include "LevelCatalog.h"
#include "runtime/ClassRegistry.h"

namespace game {

// Binds the core's classes and every level of the catalog to their content
// classes. The catalog must outlive every app built with the registry.
void registerGameClasses(rt::ClassRegistry& registry, const LevelCatalog& levels);

}  // namespace game
