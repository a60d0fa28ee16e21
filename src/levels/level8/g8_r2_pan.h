#pragma once
#include "core/View.h"
#include "levels/common/PressWindow.h"

namespace game::level8 {

// The symbol pan: with its right part placed, six symbol buttons pressed in the order of the button lock's symbols open it on a button.
class g8_r2_pan : public View {
public:
    explicit g8_r2_pan(const rt::ClipInit& init);
    static rt::Needs needs();

    nlohmann::json resultData;

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void press(int button);

    common::PressWindow<int> testData{{}};
    bool opened_ = false;
};

}  // namespace game::level8
