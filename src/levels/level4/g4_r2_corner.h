#pragma once
#include "levels/common/Socket.h"

namespace game::level4 {

// The corner: the sharpened stick prises the ring out of the wall, and the
// ring goes straight into the bar with the same tap.
class g4_r2_corner : public common::Socket {
public:
    explicit g4_r2_corner(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    static common::SocketSetup setup();
    void onOpened() override;
};

}  // namespace game::level4
