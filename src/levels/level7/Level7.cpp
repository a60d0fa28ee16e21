#include "Level7.h"

namespace game::level7 {

void Level7::registerClasses(rt::ClassRegistry& /*registry*/) const {}

}  // namespace game::level7
