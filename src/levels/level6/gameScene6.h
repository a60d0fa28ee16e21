#pragma once
#include "core/Scene.h"

namespace game::level6 {

// Level 6: four rooms in a ring, each close-up one step from its room.
class gameScene6 : public Scene {
public:
    explicit gameScene6(const rt::ClipInit& init);
};

}  // namespace game::level6
