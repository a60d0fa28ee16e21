/*
 * Registers the scene class alone, under its own name.
 */
#include "Level0Classes.h"

#include "gameScene0.h"

namespace game::level0 {

void registerClasses(rt::ClassRegistry& registry) { registry.add<gameScene0>("gameScene0"); }

}  // namespace game::level0
