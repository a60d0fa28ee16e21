#pragma once
#include "SocketReveal.h"

namespace game::level2 {

// The three-ears socket: installed and turned, it gives the lozenge.
class g2_r3top : public SocketReveal {
public:
    explicit g2_r3top(const rt::ClipInit& init);
};

}  // namespace game::level2
