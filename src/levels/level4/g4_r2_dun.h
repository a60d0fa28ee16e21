#pragma once
#include "levels/common/Socket.h"

namespace game::level4 {

// The stone seat: the star goes into it, and a tap on the placed star opens
// it on a handle.
class g4_r2_dun : public common::Socket {
public:
    explicit g4_r2_dun(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    static common::SocketSetup setup();
};

}  // namespace game::level4
