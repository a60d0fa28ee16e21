#pragma once
#include "PressSocket.h"

namespace game::level3 {

// The bird box: with the bird in, left, right, right, left, left, right gives the turn button.
class g3_r3_birdbox : public PressSocket {
public:
    explicit g3_r3_birdbox(const rt::ClipInit& init);

protected:
    bool ignoresPresses() override;
};

}  // namespace game::level3
