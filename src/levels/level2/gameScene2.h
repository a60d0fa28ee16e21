#pragma once
#include "core/Scene.h"

namespace game::level2 {

// Level 2: four rooms in a ring, each close-up entered from its room.
class gameScene2 : public Scene {
public:
    explicit gameScene2(const rt::ClipInit& init);
};

}  // namespace game::level2
