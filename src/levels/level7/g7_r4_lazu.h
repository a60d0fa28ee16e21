#pragma once
#include <vector>

#include "core/View.h"

namespace game::level7 {

// The clue of the scorpion tablet: three dials, each with three lit
// positions for three steps of the order, and nine lamps laid out like the
// tablet's buttons. Turning a dial to a step blinks the lamp of the button
// to press at that step.
class g7_r4_lazu : public View {
public:
    explicit g7_r4_lazu(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kDials = 3, kLamps = 9;

private:
    void onTap(const std::string& name, rt::Event& e) override;

    std::vector<int> resultData;  // the nine-button order
};

}  // namespace game::level7
