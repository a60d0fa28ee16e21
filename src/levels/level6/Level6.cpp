#include "Level6.h"

namespace game::level6 {

void Level6::registerClasses(rt::ClassRegistry& /*registry*/) const {}

}  // namespace game::level6
