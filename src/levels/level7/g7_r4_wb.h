#pragma once
#include "levels/common/Socket.h"

namespace game::level7 {

// The wall box with the round groove: the hot ball placed in it opens the
// door on the pull handle; on a later visit the door is shut until tapped.
class g7_r4_wb : public common::Socket {
public:
    explicit g7_r4_wb(const rt::ClipInit& init);
    static rt::Needs needs() { return needsOf(setup()).child("ball").child("door").atLeast(kFrames); }

    static constexpr int kFrames = 12;

private:
    static common::SocketSetup setup();
    void onWait() override;
    void onOpened() override { show("ball", false); }
};

}  // namespace game::level7
