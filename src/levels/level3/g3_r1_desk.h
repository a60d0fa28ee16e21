#pragma once
#include <string>

#include "StarOrder.h"
#include "core/View.h"
#include "levels/common/PressWindow.h"

namespace game::level3 {

// The desk's five stars: the order shown by the big pan gives the door key.
class g3_r1_desk : public View {
public:
    explicit g3_r1_desk(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void declareStates();
    void restStars();
    static bool isStar(const std::string& name);
    void onTap(const std::string& name, rt::Event& e) override;
    void onStar(const std::string& name);

    common::PressWindow<std::string> presses_{{kStarOrder.begin(), kStarOrder.end()}};
};

}  // namespace game::level3
