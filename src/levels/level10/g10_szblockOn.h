#pragma once
#include "levels/common/Socket.h"

namespace game::level10 {

// The X-shaped hole of the button box: the X-shaped button set in, each
// press shows the box's lid and the button comes back up, ready again.
class g10_szblockOn : public common::Socket {
public:
    explicit g10_szblockOn(const rt::ClipInit& init);
    static rt::Needs needs();
    static common::SocketSetup setup();

    static constexpr int kLidShows = 15, kPressEnd = 20;

private:
    void onOpened() override;
};

}  // namespace game::level10
