#pragma once
#include "levels/common/Socket.h"

namespace game::level9 {

// The bucket: the small key opens it at once on the fish.
class g9_r2tong : public common::Socket {
public:
    explicit g9_r2tong(const rt::ClipInit& init);
    static rt::Needs needs();
    static common::SocketSetup setup();
};

}  // namespace game::level9
