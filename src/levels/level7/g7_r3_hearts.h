#pragma once
#include "levels/common/Socket.h"

namespace game::level7 {

// The heart lock: the arrow shot into the heart opens it on the hammer,
// and every later visit plays the opening again.
class g7_r3_hearts : public common::Socket {
public:
    explicit g7_r3_hearts(const rt::ClipInit& init);
    static rt::Needs needs() { return needsOf(setup()).atLeast(kFrames); }

    static constexpr int kHammerFrame = 19, kFrames = 24;

private:
    static common::SocketSetup setup();
};

}  // namespace game::level7
