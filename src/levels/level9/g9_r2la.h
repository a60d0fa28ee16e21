#pragma once
#include "levels/common/Socket.h"

namespace game::level9 {

// The drawer: the special object installed and turned, it opens on the door key.
class g9_r2la : public common::Socket {
public:
    explicit g9_r2la(const rt::ClipInit& init);
    static rt::Needs needs();
    static common::SocketSetup setup();
};

}  // namespace game::level9
