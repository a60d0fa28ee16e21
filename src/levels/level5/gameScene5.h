#pragma once
#include "core/Scene.h"

namespace game::level5 {

// Level 5: four rooms in a ring; the lower desk and the pillar open close-ups of their own.
class gameScene5 : public Scene {
public:
    explicit gameScene5(const rt::ClipInit& init);
};

}  // namespace game::level5
