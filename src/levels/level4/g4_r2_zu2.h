#pragma once
#include "levels/common/Socket.h"

namespace game::level4 {

// The pillar: the stone button goes into it, and a press on the placed button
// plays it open on a key; a later visit finds the button in, unpressed.
class g4_r2_zu2 : public common::Socket {
public:
    explicit g4_r2_zu2(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kOpenedFrame = 16;

private:
    static common::SocketSetup setup();
};

}  // namespace game::level4
