#include "Levels.h"

#include "level0/Level0Classes.h"

namespace game {

void registerLevels(rt::ClassRegistry& registry) { level0::registerClasses(registry); }

}  // namespace game
