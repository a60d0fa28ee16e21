#pragma once
#include "levels/common/Socket.h"

namespace game::level10 {

// The horned head: the horn set in, it gives the door key.
class g10_r4head : public common::Socket {
public:
    explicit g10_r4head(const rt::ClipInit& init);
    static rt::Needs needs();
    static common::SocketSetup setup();
};

}  // namespace game::level10
