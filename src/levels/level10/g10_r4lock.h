#pragma once
#include "levels/common/Socket.h"

namespace game::level10 {

// The exit door's lock: the pliers clean its blocked keyhole, then the door
// key opens the door and room 4 shows at once with the door open.
class g10_r4lock : public common::Socket {
public:
    explicit g10_r4lock(const rt::ClipInit& init);
    static rt::Needs needs();
    static common::SocketSetup setup();

private:
    void onOpened() override;
    void onOtherTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level10
