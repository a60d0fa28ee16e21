#pragma once
#include "core/LevelCatalog.h"
#include "runtime/ClassRegistry.h"

namespace game {

// Hands levels 0 to 10 to the catalog, in level order; called by the programs.
void addLevels(LevelCatalog& catalog);
// The whole game: every level into the catalog, then the core's classes and
// the levels' into the registry.
void registerGame(rt::ClassRegistry& registry, LevelCatalog& catalog);

}  // namespace game
