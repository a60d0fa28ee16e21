#pragma once
#include "Level2View.h"

namespace game::level2 {

// Room 1: the flake in the ball and the butterfly on the box, once installed.
class g2_r1 : public Level2View {
public:
    explicit g2_r1(const rt::ClipInit& init);
};

}  // namespace game::level2
