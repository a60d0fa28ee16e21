#pragma once
#include "core/Scene.h"

namespace game::level0 {

// Level 0: one room and its five close-ups, left only by the down arrow.
class gameScene0 : public Scene {
public:
    explicit gameScene0(const rt::ClipInit& init);
};

}  // namespace game::level0
