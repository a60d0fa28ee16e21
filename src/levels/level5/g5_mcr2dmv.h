#pragma once
#include "levels/common/Socket.h"

namespace game::level5 {

// The chest: the hexagon goes into its slot, its button then opens it on the pin.
class g5_mcr2dmv : public common::Socket {
public:
    explicit g5_mcr2dmv(const rt::ClipInit& init);

    static rt::Needs needs();
};

}  // namespace game::level5
