#pragma once
#include "levels/common/Socket.h"

namespace game::level10 {

// The wall with the hidden door: the block set in, each tap on the door
// opens it again on the handle.
class g10_r2c : public common::Socket {
public:
    explicit g10_r2c(const rt::ClipInit& init);
    static rt::Needs needs();
    static common::SocketSetup setup();

private:
    void onOpening() override;
};

}  // namespace game::level10
