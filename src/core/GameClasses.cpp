#include "GameClasses.h"

#include "LevelListClasses.h"
#include "MainGame.h"

namespace game {

void registerGameClasses(rt::ClassRegistry& registry) {
    registry.add<MainGame>("MainGame");
    registerLevelList(registry);
}

}  // namespace game
