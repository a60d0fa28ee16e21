#pragma once
#include "levels/common/Socket.h"

namespace game::level1 {

// The desk: the odd wheel placed and turned opens it on the long cross wrench.
class r2_desk : public common::Socket {
public:
    explicit r2_desk(const rt::ClipInit& init);
    static rt::Needs needs();
    static common::SocketSetup setup();
};

}  // namespace game::level1
