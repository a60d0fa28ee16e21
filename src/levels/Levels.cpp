#include "Levels.h"

#include "level0/Level0Classes.h"
#include "level1/Level1Classes.h"
#include "level2/Level2Classes.h"
#include "level3/Level3Classes.h"

namespace game {

void registerLevels(rt::ClassRegistry& registry) {
    level0::registerClasses(registry);
    level1::registerClasses(registry);
    level2::registerClasses(registry);
    level3::registerClasses(registry);
}

}  // namespace game
