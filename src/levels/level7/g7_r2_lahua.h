#pragma once
#include "levels/common/Socket.h"

namespace game::level7 {

// The pull handle: it goes on its slot and, pulled, stays down for the run.
class g7_r2_lahua : public common::Socket {
public:
    explicit g7_r2_lahua(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    static common::SocketSetup setup();
};

}  // namespace game::level7
