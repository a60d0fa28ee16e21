#pragma once
#include "core/View.h"
#include "levels/common/PressWindow.h"

namespace game::level8 {

// The left-right lock: with the weight in place, its left and right buttons each set a ball moving, and the last eight presses in the order of the arrows open it on a piece.
class g8_r1_l1 : public View {
public:
    explicit g8_r1_l1(const rt::ClipInit& init);
    static rt::Needs needs();

    nlohmann::json resultData;

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void press(int button);

    common::PressWindow<std::string> testData{{}};
    bool ready_ = false;
    bool opened_ = false;
};

}  // namespace game::level8
