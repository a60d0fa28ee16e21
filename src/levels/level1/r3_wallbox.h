#pragma once
#include "levels/common/Socket.h"

namespace game::level1 {

// The wall box: the special wrench inserted and turned lifts a gate off the cross.
class r3_wallbox : public common::Socket {
public:
    explicit r3_wallbox(const rt::ClipInit& init);
    static rt::Needs needs();
    static common::SocketSetup setup();

private:
    void onWait() override;
    void partDone() override { setState("lifting"); }
    void liftGate();

    static constexpr int kCrossDelayMs = 200;
};

}  // namespace game::level1
