#pragma once
#include "levels/common/PressWindow.h"
#include "levels/common/Socket.h"

namespace game::level7 {

// Four stone buttons, the second the one found in the snake lock. Pressed
// in the order room 4 shows, the slab slides away from the round button.
// Nothing is kept: every visit starts closed.
class g7_r3_stone : public common::Socket {
public:
    explicit g7_r3_stone(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kButtons = 4, kRevealFrame = 10, kFrames = 20;
    static constexpr double kOpenDelayMs = 400;

private:
    static common::SocketSetup setup();
    void onWait() override;
    void onOtherTap(const std::string& name, rt::Event& e) override;
    bool buttonIn();

    common::PressWindow<int> testData{{}};
};

}  // namespace game::level7
