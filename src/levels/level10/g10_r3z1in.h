#pragma once
#include "levels/common/Socket.h"

namespace game::level10 {

// The pillar's niche: the button set in and pressed gives the horn.
class g10_r3z1in : public common::Socket {
public:
    explicit g10_r3z1in(const rt::ClipInit& init);
    static rt::Needs needs();
    static common::SocketSetup setup();
};

}  // namespace game::level10
