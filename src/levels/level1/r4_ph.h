#pragma once
#include <string>

#include "core/View.h"
#include "levels/common/PressWindow.h"

namespace game::level1 {

// The symbol panel: its last five presses in the clue's order give the door key.
class r4_ph : public View {
public:
    explicit r4_ph(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kLitMs = 200;
    static constexpr int kButtons = 4;

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void press(const std::string& name);

    common::PressWindow<std::string> presses_{{"s3", "s2", "s1", "s4", "s3"}};
    bool solved_ = false;
};

}  // namespace game::level1
