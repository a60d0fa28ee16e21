#include "GameClasses.h"

#include "MainGame.h"

// The level list is written alongside the core; until it lands the game
// builds and runs with a plain clip on frame 3.
#if __has_include("LevelListClasses.h")
#include "LevelListClasses.h"
#define GAME_HAS_LEVEL_LIST 1
#endif

namespace game {

void registerGameClasses(rt::ClassRegistry& registry) {
    registry.add<MainGame>("MainGame");
#ifdef GAME_HAS_LEVEL_LIST
    registerLevelList(registry);
#endif
}

}  // namespace game
