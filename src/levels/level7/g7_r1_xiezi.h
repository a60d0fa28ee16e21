#pragma once
#include "levels/common/PressWindow.h"
#include "levels/common/Socket.h"

namespace game::level7 {

// The scorpion tablet: a panel of nine buttons, the middle one the block
// found in room 2. Pressed in the order room 4's lamps show, the tablet
// drops open 400 ms later, for the run, even when the player has left by
// then (the flag is stored and the sound plays).
class g7_r1_xiezi : public common::Socket {
public:
    explicit g7_r1_xiezi(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kFrames = 20;
    static constexpr double kLitMs = 200, kDropDelayMs = 400, kRestAlpha = 0.5;

private:
    static common::SocketSetup setup();
    void onWait() override;
    void onReady() override { showButtonFive(true); }
    void onOpening() override { show("panel", false); }
    void onOtherTap(const std::string& name, rt::Event& e) override;
    void showButtonFive(bool placed);
    void press(const std::string& button, int n);

    rt::Container* inner = nullptr;  // the buttons, inside the panel
    common::PressWindow<int> testData;
};

}  // namespace game::level7
