#pragma once
#include <string>
#include <vector>

#include "PrizeLock.h"
#include "levels/common/PressWindow.h"

namespace game::level6 {

// The desk with a left and a right knob: the seven presses shown by the
// arrow tiles beside the swan door open its drawer on the leaf.
class g6_r4_desk : public PrizeLock {
public:
    explicit g6_r4_desk(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr double kLitMs = 200, kOpenDelayMs = 200;

private:
    void enterWait();
    void onOtherTap(const std::string& name, rt::Event& e) override;

    std::vector<std::string> resultData;
    common::PressWindow<std::string> testData{{}};
};

}  // namespace game::level6
