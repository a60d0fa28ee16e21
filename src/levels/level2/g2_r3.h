#pragma once
#include "Level2View.h"

namespace game::level2 {

// Room 3: the ball in the skull, the three-ears handle and the triangular handle, once installed.
class g2_r3 : public Level2View {
public:
    explicit g2_r3(const rt::ClipInit& init);
};

}  // namespace game::level2
