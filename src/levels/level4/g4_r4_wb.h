#pragma once
#include <array>
#include <string>

#include "core/View.h"
#include "levels/common/PressWindow.h"

namespace game::level4 {

// The wall box: four hidden spots, one on each side; its last five presses
// in the right order of directions open it on the star. Each visit starts
// with no presses.
class g4_r4_wb : public View {
public:
    explicit g4_r4_wb(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr double kFlashMs = 200;
    static constexpr std::array<const char*, 4> kSpots{"btn_left", "btn_top", "btn_right", "btn_bottom"};

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void enterOpen();

    common::PressWindow<std::string> testData{{"bottom", "left", "right", "left", "top"}};
};

}  // namespace game::level4
