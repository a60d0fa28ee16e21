#pragma once
#include "levels/common/Socket.h"

namespace game::level1 {

// The stand: the cross placed, any tap turns it open on the odd wheel.
class r3_zutai : public common::Socket {
public:
    explicit r3_zutai(const rt::ClipInit& init);
    static rt::Needs needs();
    static common::SocketSetup setup();
};

}  // namespace game::level1
