#pragma once
#include <optional>
#include <vector>

#include "core/View.h"
#include "levels/common/CodeWheels.h"

namespace game::level7 {

// The snake lock: four digit wheels on a panel, kept for the run. Set to
// the code shown in room 3, it opens 400 ms later on the stone button, even
// when the player has left by then (the flag is stored and the sound plays).
class g7_r1_snake : public View {
public:
    explicit g7_r1_snake(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr double kOpenDelayMs = 400;

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void enterWait();
    void enterOpen();
    void turn(const std::string& wheel);

    std::vector<int> numbers;  // the code
    std::optional<common::CodeWheels> wheels_;
};

}  // namespace game::level7
