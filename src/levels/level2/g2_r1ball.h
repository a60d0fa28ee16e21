#pragma once
#include "SocketReveal.h"

namespace game::level2 {

// The stone ball: the flake installed, a tap turns it and shows the key.
class g2_r1ball : public SocketReveal {
public:
    explicit g2_r1ball(const rt::ClipInit& init);
};

}  // namespace game::level2
