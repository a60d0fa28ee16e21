#pragma once
#include "core/View.h"

namespace game::level8 {

// The arrow clue: eight arrows, n1 leftmost, each pointing the way of one move of the left-right code; and the smooth file.
class g8_r4_gui_bottom : public View {
public:
    explicit g8_r4_gui_bottom(const rt::ClipInit& init);
    static rt::Needs needs();

    nlohmann::json resultData;

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level8
