#pragma once
#include "levels/common/Socket.h"

namespace game::level5 {

// The round slot: the U-shaped object goes in and becomes the turning handle.
class g5_r2round : public common::Socket {
public:
    explicit g5_r2round(const rt::ClipInit& init);

    static rt::Needs needs();
};

}  // namespace game::level5
