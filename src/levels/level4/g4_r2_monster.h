#pragma once
#include "levels/common/Socket.h"

namespace game::level4 {

// The monster's head: the fang put back opens its mouth, and the odd object
// comes out of it; a later visit finds it open.
class g4_r2_monster : public common::Socket {
public:
    explicit g4_r2_monster(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    static common::SocketSetup setup();
    void onOpened() override;
};

}  // namespace game::level4
