#include "Level9.h"

#include "Level9Fields.h"

namespace game::level9 {

void Level9::registerClasses(rt::ClassRegistry& /*registry*/) const {}

std::unique_ptr<LevelState> Level9::newRun(rt::Random& random) const { return Level9Fields::fresh(random); }

}  // namespace game::level9
