#pragma once
#include "levels/common/Socket.h"

namespace game::level4 {

// The base: the ring goes into it, and any tap in the view but on the ring's
// place plays it open on a stone button; a later visit finds the ring in.
class g4_r4_base : public common::Socket {
public:
    explicit g4_r4_base(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kOpenedFrame = 22;

private:
    static common::SocketSetup setup();
};

}  // namespace game::level4
