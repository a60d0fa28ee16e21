#pragma once
#include "core/Scene.h"

namespace game::level9 {

// Level 9: four rooms in a ring; one close-up, the desk's side drawer, opens from another.
class gameScene9 : public Scene {
public:
    explicit gameScene9(const rt::ClipInit& init);
};

}  // namespace game::level9
