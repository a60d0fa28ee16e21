#pragma once
#include "levels/common/Socket.h"

namespace game::level7 {

// The lamp niche: the handwheel goes on its shaft, a turn of it lifts the
// cover for the rest of the run, and the way up to the door key opens.
class g7_r1_light : public common::Socket {
public:
    explicit g7_r1_light(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    static common::SocketSetup setup();
};

}  // namespace game::level7
