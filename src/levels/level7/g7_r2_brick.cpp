#include "g7_r2_brick.h"

namespace game::level7 {

// The tongs show on the last frame, where the brick has slid out.
g7_r2_brick::g7_r2_brick(const rt::ClipInit& init)
    : OpenAtTap(init, init.symbol ? init.symbol->frames : 1, "g7_longplier", "g7_r2_brick_01", "area") {}

}  // namespace game::level7
