#pragma once
#include "core/Scene.h"

namespace game::level3 {

// Level 3: four rooms in a ring and their close-ups, two of them one step deeper.
class gameScene3 : public Scene {
public:
    explicit gameScene3(const rt::ClipInit& init);
};

}  // namespace game::level3
