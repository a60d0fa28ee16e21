#pragma once
#include "Level2View.h"

namespace game::level2 {

// Room 2: the lozenge on the stove and the odd object in the ring, once installed.
class g2_r2 : public Level2View {
public:
    explicit g2_r2(const rt::ClipInit& init);
};

}  // namespace game::level2
