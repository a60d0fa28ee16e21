#pragma once
#include "levels/common/Socket.h"

namespace game::level1 {

// The nut column: the nut placed and turned lowers it on the handle. The nut
// can be turned again at any time; it replays the turning.
class r2_zu : public common::Socket {
public:
    explicit r2_zu(const rt::ClipInit& init);
    static rt::Needs needs();
    static common::SocketSetup setup();

private:
    void onOtherTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level1
