#include "GameClasses.h"

#include "LevelListClasses.h"
#include "MainGame.h"
#include "main_menu.h"
#include "mcMenu.h"
#include "msgmc.h"
#include "levels/Levels.h"

namespace game {

void registerGameClasses(rt::ClassRegistry& registry) {
    registry.add<MainGame>("MainGame");
    registry.add<msgmc>("msgmc");
    registry.add<mcMenu>("mcMenu");
    registry.add<main_menu>("main_menu");
    registerLevelList(registry);
    registerLevels(registry);
}

}  // namespace game
