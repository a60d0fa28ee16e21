#pragma once
#include "levels/common/Socket.h"

namespace game::level4 {

// The chains: the stone knocks their pin out, and the chain goes straight
// into the bar with the same tap.
class g4_r3_chains : public common::Socket {
public:
    explicit g4_r3_chains(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    static common::SocketSetup setup();
    void onWait() override;
    void onOpened() override;
};

}  // namespace game::level4
