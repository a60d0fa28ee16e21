#pragma once
#include "core/View.h"
#include "levels/common/PressWindow.h"

namespace game::level7 {

// Behind the dropped tablet: five marked buttons, pressed in the order of
// the marks over the shaft in room 4, open on the handwheel. Nothing is
// kept: every visit starts closed.
class g7_r1_xiezi_top : public View {
public:
    explicit g7_r1_xiezi_top(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr double kHiddenMs = 200, kOpenDelayMs = 400;

private:
    void onTap(const std::string& name, rt::Event& e) override;

    common::PressWindow<int> testData;
};

}  // namespace game::level7
