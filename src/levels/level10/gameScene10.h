#pragma once
#include "core/Scene.h"

namespace game::level10 {

// Level 10's scene: four rooms in a ring and twenty-three close-ups; the
// pillar's niche lies two steps from its room, the box's inside is reached
// only from its lid.
class gameScene10 : public Scene {
public:
    explicit gameScene10(const rt::ClipInit& init);
};

}  // namespace game::level10
