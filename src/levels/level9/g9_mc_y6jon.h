#pragma once
#include "levels/common/Socket.h"

namespace game::level9 {

// The six-pointed star's seat: the star set in and turned opens it on the special object.
class g9_mc_y6jon : public common::Socket {
public:
    explicit g9_mc_y6jon(const rt::ClipInit& init);
    static rt::Needs needs();
    static common::SocketSetup setup();
};

}  // namespace game::level9
