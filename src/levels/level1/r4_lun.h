#pragma once
#include "levels/common/Socket.h"

namespace game::level1 {

// The wheel lock: the cross wrench placed and turned opens it on the stone disk.
class r4_lun : public common::Socket {
public:
    explicit r4_lun(const rt::ClipInit& init);
    static rt::Needs needs();
    static common::SocketSetup setup();
};

}  // namespace game::level1
