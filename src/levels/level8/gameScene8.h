#pragma once
#include "core/Scene.h"

namespace game::level8 {

// Level 8's scene: four rooms in a ring and seventeen close-ups, each one trigger deep.
class gameScene8 : public Scene {
public:
    explicit gameScene8(const rt::ClipInit& init);
};

}  // namespace game::level8
