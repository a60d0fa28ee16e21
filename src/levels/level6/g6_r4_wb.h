#pragma once
#include <vector>

#include "PrizeLock.h"
#include "levels/common/PressWindow.h"

namespace game::level6 {

// The panel of four buttons, the first of them the flower that goes in here:
// the buttons pressed in the glyph tiles' order open it.
class g6_r4_wb : public PrizeLock {
public:
    explicit g6_r4_wb(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr double kOpenDelayMs = 400;

private:
    void enterWait();
    void onOtherTap(const std::string& name, rt::Event& e) override;

    std::vector<int> resultData;
    common::PressWindow<int> testData{{}};
};

}  // namespace game::level6
