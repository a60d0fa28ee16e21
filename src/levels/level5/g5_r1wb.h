#pragma once
#include "levels/common/Socket.h"

namespace game::level5 {

// The wall box: the pin goes into its hole, its lever then opens the box on
// the U-shaped object.
class g5_r1wb : public common::Socket {
public:
    explicit g5_r1wb(const rt::ClipInit& init);

    static rt::Needs needs();
};

}  // namespace game::level5
