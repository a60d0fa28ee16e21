#pragma once
#include "levels/common/Socket.h"

namespace game::level1 {

// The pillar's foot: the sword pries it open on the slider. Once pried, it
// shows closed on a later visit and any tap opens it.
class r2_p_down : public common::Socket {
public:
    explicit r2_p_down(const rt::ClipInit& init);
    static rt::Needs needs();
    static common::SocketSetup setup();

private:
    void onWait() override { show("p_op", false); }
    void onOpened() override { show("p_op", true); }
};

}  // namespace game::level1
