#pragma once
#include "SocketReveal.h"

namespace game::level2 {

// The skull's eye: the yellow ball set in it opens the jaw on the triangular handle.
class g2_mc_r3sklleye : public SocketReveal {
public:
    explicit g2_mc_r3sklleye(const rt::ClipInit& init);
};

}  // namespace game::level2
