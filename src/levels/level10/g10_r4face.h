#pragma once
#include "levels/common/Socket.h"

namespace game::level10 {

// The stone face: the two stones set in as its eyes, a press on the eye opens its mouth on the
// flower-shaped object.
class g10_r4face : public common::Socket {
public:
    explicit g10_r4face(const rt::ClipInit& init);
    static rt::Needs needs();
    static common::SocketSetup setup();
};

}  // namespace game::level10
