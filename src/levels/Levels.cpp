/*
 * Creates one object for each of the levels 0 to 10 and gives its ownership to the catalog.
 * registerGame fills the catalog this way and then passes the same catalog on to the class
 * registration.
 */
#include "Levels.h"

#include <memory>

#include "core/GameClasses.h"

#include "level0/Level0.h"
#include "level1/Level1.h"
#include "level2/Level2.h"
#include "level3/Level3.h"
#include "level4/Level4.h"
#include "level5/Level5.h"
#include "level6/Level6.h"
#include "level7/Level7.h"
#include "level8/Level8.h"
#include "level9/Level9.h"
#include "level10/Level10.h"

namespace game {

void addLevels(LevelCatalog& catalog) {
    catalog.add(std::make_unique<level0::Level0>());
    catalog.add(std::make_unique<level1::Level1>());
    catalog.add(std::make_unique<level2::Level2>());
    catalog.add(std::make_unique<level3::Level3>());
    catalog.add(std::make_unique<level4::Level4>());
    catalog.add(std::make_unique<level5::Level5>());
    catalog.add(std::make_unique<level6::Level6>());
    catalog.add(std::make_unique<level7::Level7>());
    catalog.add(std::make_unique<level8::Level8>());
    catalog.add(std::make_unique<level9::Level9>());
    catalog.add(std::make_unique<level10::Level10>());
}

void registerGame(rt::ClassRegistry& registry, LevelCatalog& catalog) {
    // The levels go in first because registerGameClasses takes the catalog to reach the levels'
    // own classes.
    addLevels(catalog);
    registerGameClasses(registry, catalog);
}

}  // namespace game
