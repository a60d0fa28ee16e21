#pragma once
#include "levels/common/Socket.h"

namespace game::level1 {

// The round niche: the stone disk placed and turned lets the sword out. The
// sword stays out of sight until the disk turns: a sword already taken must not
// show in the niche.
class r3_yuan : public common::Socket {
public:
    explicit r3_yuan(const rt::ClipInit& init);
    static rt::Needs needs();
    static common::SocketSetup setup();

private:
    void onOpening() override;
};

}  // namespace game::level1
