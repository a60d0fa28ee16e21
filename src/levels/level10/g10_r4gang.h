#pragma once
#include "levels/common/Socket.h"

namespace game::level10 {

// The handle slot: the handle set in and pulled gives the fork.
class g10_r4gang : public common::Socket {
public:
    explicit g10_r4gang(const rt::ClipInit& init);
    static rt::Needs needs();
    static common::SocketSetup setup();
};

}  // namespace game::level10
