#pragma once
#include <array>

#include "levels/common/Socket.h"

namespace game::level5 {

// The desk's four dials: the round button goes in as the fourth; each dial
// counts a value at some of its eight positions, and the compartment opens
// when the four values add up to the target.
class g5_r1desktop : public common::Socket {
public:
    explicit g5_r1desktop(const rt::ClipInit& init);

    static constexpr int kPositions = 8;
    static constexpr int kTarget = 53;
    // The value each dial counts at positions 1..8.
    static constexpr std::array<std::array<int, kPositions>, 4> kValues{{
        {0, 7, 0, 5, 0, 16, 0, 0},
        {0, 0, 11, 0, 9, 0, 18, 0},
        {0, 17, 5, 0, 0, 0, 0, 12},
        {15, 0, 0, 6, 13, 0, 0, 0},
    }};
    static constexpr double kCheckMs = 500;

    static rt::Needs needs();

private:
    void onOtherTap(const std::string& name, rt::Event& e) override;
    void check();

    std::array<int, 4> position_{1, 1, 1, 1};
    std::array<int, 4> value_{0, 0, 0, 0};  // set only when a dial is turned
};

}  // namespace game::level5
