#pragma once
#include <array>

#include "levels/common/Socket.h"

namespace game::level5 {

// The code drawer: the rotary handle goes in and, turned, raises four wheels;
// set to the level's code they open the drawer on the slate. The wheels are
// kept for the run.
class g5_r4gin : public common::Socket {
public:
    explicit g5_r4gin(const rt::ClipInit& init);

    static constexpr int kWheelsUp = 22;
    static constexpr int kRaised = 25;
    static constexpr int kWheels = 26;
    static constexpr int kOpen = 27;
    static constexpr double kCheckMs = 300;

    static rt::Needs needs();

private:
    void onOtherTap(const std::string& name, rt::Event& e) override;
    void enterWheels();
    void enterOpen();
    void showWheels();
    void check();
    std::array<int*, 4> wheels();
    std::array<int, 4> code();
};

}  // namespace game::level5
