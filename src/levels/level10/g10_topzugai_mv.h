#pragma once
#include "levels/common/Socket.h"

namespace game::level10 {

// The wooden cover on the chest of room 1: pried off with the crowbar, it
// lays bare the button beneath.
class g10_topzugai_mv : public common::Socket {
public:
    explicit g10_topzugai_mv(const rt::ClipInit& init);
    static rt::Needs needs();
    static common::SocketSetup setup();

    static constexpr int kBared = 32;  // the prying shows the button from here on
};

}  // namespace game::level10
