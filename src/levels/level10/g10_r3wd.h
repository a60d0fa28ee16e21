#pragma once
#include "levels/common/Socket.h"

namespace game::level10 {

// The wall door: the small key opens it on the block.
class g10_r3wd : public common::Socket {
public:
    explicit g10_r3wd(const rt::ClipInit& init);
    static rt::Needs needs();
    static common::SocketSetup setup();
};

}  // namespace game::level10
