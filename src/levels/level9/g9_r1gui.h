#pragma once
#include "levels/common/Socket.h"

namespace game::level9 {

// The cabinet: the handle installed and turned, it opens on the small key.
class g9_r1gui : public common::Socket {
public:
    explicit g9_r1gui(const rt::ClipInit& init);
    static rt::Needs needs();
    static common::SocketSetup setup();
};

}  // namespace game::level9
