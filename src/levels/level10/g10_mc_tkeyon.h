#pragma once
#include "levels/common/Socket.h"

namespace game::level10 {

// The socket of the figure wall: the six-legged object set in, a press on it
// plays the seven figures together, which counts as no press of theirs.
class g10_mc_tkeyon : public common::Socket {
public:
    explicit g10_mc_tkeyon(const rt::ClipInit& init);
    static rt::Needs needs();
    static common::SocketSetup setup();

    static constexpr int kFigures = 7, kFiguresPlay = 18, kPressEnd = 20;

private:
    void onOpened() override;
    void playFigures();
};

}  // namespace game::level10
