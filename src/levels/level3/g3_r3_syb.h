#pragma once
#include "PressSocket.h"

namespace game::level3 {

// Four direction buttons once the stone button is in: top, left, bottom, right, bottom gives the brick.
class g3_r3_syb : public PressSocket {
public:
    explicit g3_r3_syb(const rt::ClipInit& init);

};

}  // namespace game::level3
