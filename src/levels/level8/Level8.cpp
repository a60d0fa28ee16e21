#include "Level8.h"

namespace game::level8 {

void Level8::registerClasses(rt::ClassRegistry& /*registry*/) const {}

}  // namespace game::level8
