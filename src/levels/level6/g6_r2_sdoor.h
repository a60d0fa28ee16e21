#pragma once
#include "IndentedDoor.h"

namespace game::level6 {

// The small door with a rose-shaped indentation; the swan waits behind it.
class g6_r2_sdoor : public IndentedDoor {
public:
    explicit g6_r2_sdoor(const rt::ClipInit& init);
    static rt::Needs needs();
};

}  // namespace game::level6
