#pragma once
#include "core/Scene.h"

namespace game::level1 {

// Level 1: four rooms in a ring and their close-ups.
class gameScene : public Scene {
public:
    explicit gameScene(const rt::ClipInit& init);
};

}  // namespace game::level1
