#pragma once
#include "levels/common/Socket.h"

namespace game::level9 {

// The box: the dancer installed, it opens on the special button.
class g9_r1box : public common::Socket {
public:
    explicit g9_r1box(const rt::ClipInit& init);
    static rt::Needs needs();
    static common::SocketSetup setup();
};

}  // namespace game::level9
