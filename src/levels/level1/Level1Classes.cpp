/*
 * Adds the scene class to the registry under the name "gameScene".
 */
#include "Level1Classes.h"

#include "gameScene.h"

namespace game::level1 {

void registerClasses(rt::ClassRegistry& registry) {
    registry.add<gameScene>("gameScene");
}

}  // namespace game::level1
