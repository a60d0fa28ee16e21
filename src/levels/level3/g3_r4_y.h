#pragma once
#include "levels/common/Socket.h"

namespace game::level3 {

// The gem socket: the gemstone set in opens it on the iron key.
class g3_r4_y : public common::Socket {
public:
    explicit g3_r4_y(const rt::ClipInit& init);
    static rt::Needs needs() { return needsOf(setup()); }
    static common::SocketSetup setup();
};

}  // namespace game::level3
