#include "GameClasses.h"

#include "LevelListClasses.h"
#include "MainGame.h"
#include "levels/Levels.h"

namespace game {

void registerGameClasses(rt::ClassRegistry& registry) {
    registry.add<MainGame>("MainGame");
    registerLevelList(registry);
    registerLevels(registry);
}

}  // namespace game
