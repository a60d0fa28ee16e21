#pragma once
#include "levels/common/Socket.h"

namespace game::level3 {

// The box on the stand: the key opens it on the arrow.
class g3_r2_tai_box : public common::Socket {
public:
    explicit g3_r2_tai_box(const rt::ClipInit& init);
    static rt::Needs needs() { return needsOf(setup()); }
    static common::SocketSetup setup();
};

}  // namespace game::level3
