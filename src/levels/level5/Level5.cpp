#include "Level5.h"

#include "Level5Fields.h"

namespace game::level5 {

void Level5::registerClasses(rt::ClassRegistry& /*registry*/) const {}

std::unique_ptr<LevelState> Level5::newRun(rt::Random& random) const { return Level5Fields::fresh(random); }

}  // namespace game::level5
