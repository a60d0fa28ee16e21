/*
 * Fills the registry in one pass: the core's classes, then the level list's, then those of each
 * level in catalog order.
 */
#include "GameClasses.h"

#include "ItemSubmc.h"
#include "ItemsBar.h"
#include "LevelListClasses.h"
#include "MainGame.h"
#include "Viewmc.h"
#include "main_menu.h"
#include "mcMenu.h"
#include "msgmc.h"

namespace game {

void registerGameClasses(rt::ClassRegistry& registry, const LevelCatalog& levels) {
    // MainGame takes the catalog besides the clip's init, so it needs its own factory, which keeps
    // a reference and no copy.
    registry.add("MainGame", [&levels](const rt::ClipInit& init) { return std::make_shared<MainGame>(init, levels); });
    registry.add<ItemsBar>("ItemsBar");
    registry.add<ItemMc>("ItemMc");  // the base of every item picture class
    registry.add<Viewmc>("Viewmc");
    registry.add<ItemSubmc>("ItemSubmc");
    registry.add<msgmc>("msgmc");
    registry.add<mcMenu>("mcMenu");
    registry.add<main_menu>("main_menu");
    registerLevelList(registry);
    levels.registerClasses(registry);
}

}  // namespace game
