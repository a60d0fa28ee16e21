#pragma once
#include "core/Scene.h"

namespace game::level7 {

// Level 7: four rooms in a ring and twenty-two close-ups, six of them one step deeper.
class gameScene7 : public Scene {
public:
    explicit gameScene7(const rt::ClipInit& init);
};

}  // namespace game::level7
