#pragma once
#include "SocketReveal.h"

namespace game::level2 {

// The pillar: the triangular handle inserted and pulled gives the nail.
class g2_r3zu2 : public SocketReveal {
public:
    explicit g2_r3zu2(const rt::ClipInit& init);
};

}  // namespace game::level2
