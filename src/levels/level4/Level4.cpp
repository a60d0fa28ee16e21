#include "Level4.h"

namespace game::level4 {

void Level4::registerClasses(rt::ClassRegistry& /*registry*/) const {}

}  // namespace game::level4
