#pragma once
#include "levels/common/Socket.h"

namespace game::level1 {

// The locked cabinet: the little key opens it on the nut. Once the key is in,
// the cabinet shows closed on a later visit and any tap opens it.
class r1_z : public common::Socket {
public:
    explicit r1_z(const rt::ClipInit& init);
    static rt::Needs needs();
    static common::SocketSetup setup();
};

}  // namespace game::level1
