#pragma once
#include "core/Scene.h"

namespace game::level4 {

// Level 4: four rooms in a ring and twenty close-ups, one of them reached
// from inside the first room's desk.
class gameScene4 : public Scene {
public:
    explicit gameScene4(const rt::ClipInit& init);
};

}  // namespace game::level4
