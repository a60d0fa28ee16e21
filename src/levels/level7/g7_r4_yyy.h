#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "levels/common/Socket.h"

namespace game::level7 {

// Four turning buttons, the top one the round button found in room 3. A
// tap turns a set of them by 45 degrees over five ticks; standing at 0, 90,
// 180 and -90 degrees (left, top, right, bottom) they open on the chisel.
// The angles are whole degrees kept here, from the authored ones on every
// visit, never read back from the screen.
class g7_r4_yyy : public common::Socket {
public:
    explicit g7_r4_yyy(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kTurn = 45, kStep = 9;
    static constexpr std::array<const char*, 4> kButtons{"btn_left", "btn_top", "btn_right", "btn_bottom"};
    // The buttons a tap on each one turns.
    static std::vector<std::string> turnedBy(const std::string& button);
    // Into the range -180 to 180: 180 stays 180, -180 stays -180.
    static int normalised(int degrees);
    static bool home(const std::map<std::string, int>& angles);

private:
    static common::SocketSetup setup();
    void onWait() override;
    void onOpened() override;
    void onOtherTap(const std::string& name, rt::Event& e) override;
    void startTurn(const std::string& button);
    void tick();
    bool topIn();

    int ticks = 0;  // degrees still to turn
    std::vector<std::string> items;  // the buttons turning now
    std::map<std::string, int> angles_;
};

}  // namespace game::level7
