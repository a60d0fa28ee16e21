#pragma once
#include "levels/common/Socket.h"

namespace game::level10 {

// The flower socket: the flower set in and tapped gives the triangle.
class g10_r3z2 : public common::Socket {
public:
    explicit g10_r3z2(const rt::ClipInit& init);
    static rt::Needs needs();
    static common::SocketSetup setup();
};

}  // namespace game::level10
