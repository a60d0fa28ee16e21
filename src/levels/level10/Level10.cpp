#include "Level10.h"

#include "Level10Fields.h"

namespace game::level10 {

void Level10::registerClasses(rt::ClassRegistry& /*registry*/) const {}

std::unique_ptr<LevelState> Level10::newRun(rt::Random& random) const { return Level10Fields::fresh(random); }

}  // namespace game::level10
