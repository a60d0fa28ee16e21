#pragma once
#include <string>

#include "core/View.h"

namespace game::level5 {

// A stone button: once the slate is in, a press adds its digit to the
// entry and the button sinks and stays down. One class for the six
// buttons, the digit told by its class name's last figure (1 for the first).
class g5_mcstonebtns : public View {
public:
    explicit g5_mcstonebtns(const rt::ClipInit& init);

    static constexpr int kPressed = 10;
    // The digit a button of that class adds: its name's last figure, 1 for the first.
    static char digitOf(const std::string& cls);

    static rt::Needs needs() { return rt::Needs().child("area1").atLeast(kPressed); }

private:
    void onTap(const std::string& name, rt::Event& e) override;

    char digit_;
};

}  // namespace game::level5
