#pragma once
#include "SocketReveal.h"

namespace game::level2 {

// The sand: sifted with the sieve, it leaves the three-ears handle.
class g2_saizimc : public SocketReveal {
public:
    explicit g2_saizimc(const rt::ClipInit& init);
};

}  // namespace game::level2
