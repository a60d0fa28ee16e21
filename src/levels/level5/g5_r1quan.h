#pragma once
#include <array>

#include "levels/common/Socket.h"

namespace game::level5 {

// The ring lock: the wrench goes in as the outer ring; three rings kept for
// the run, and the compartment opens when they stand at the target.
class g5_r1quan : public common::Socket {
public:
    explicit g5_r1quan(const rt::ClipInit& init);

    static constexpr std::array<int, 3> kTarget{7, 3, 4};
    static constexpr std::array<int, 3> kFrames{8, 8, 4};
    static constexpr double kCheckMs = 800;

    static rt::Needs needs();

private:
    void onOtherTap(const std::string& name, rt::Event& e) override;
    void check();
    std::array<int*, 3> rings();
};

}  // namespace game::level5
