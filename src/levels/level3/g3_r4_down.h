#pragma once
#include "core/View.h"
#include "levels/common/CodeWheels.h"

namespace game::level3 {

// Four code wheels under the floor: set to the run's code, they open on the
// stone block 400 ms after the matching turn, even when the view has gone.
class g3_r4_down : public View {
public:
    explicit g3_r4_down(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kOpenDelayMs = 400;

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void turn(const std::string& wheel);
    bool onCode();
    void openLater();

    common::CodeWheels wheels_;
};

}  // namespace game::level3
