/*
 * Binds each clip name of the level list to its C++ class; registerGameClasses calls it before the
 * levels add theirs.
 */
#include "LevelListClasses.h"

#include "levelthumb_fen.h"
#include "mc_changelang.h"
#include "mc_charpter1.h"
#include "mc_levels.h"

namespace game {

void registerLevelList(rt::ClassRegistry& registry) {
    registry.add<mc_levels>("mc_levels");
    registry.add<levelthumb_fen>("levelthumb_fen");
    registry.add<mc_charpter1>("mc_charpter1");
    registry.add<mc_changelang>("mc_changelang");
}

}  // namespace game
