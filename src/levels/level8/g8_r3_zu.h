#pragma once
#include "core/View.h"
#include "levels/common/PressWindow.h"

namespace game::level8 {

// The button lock: four number buttons take the frame's five-number code and open it on the fourth disc; its six symbol clips show the pan's order.
class g8_r3_zu : public View {
public:
    explicit g8_r3_zu(const rt::ClipInit& init);
    static rt::Needs needs();

    nlohmann::json resultData;
    nlohmann::json symbolData;

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void check();

    common::PressWindow<int> testData{{}};
    bool opened_ = false;
};

}  // namespace game::level8
