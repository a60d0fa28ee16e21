#pragma once
#include "core/View.h"
#include "runtime/Scheduler.h"

namespace game::level3 {

// The big pan: the turn button installed and turned lights its stars one a
// second in the desk's order.
class g3_r2_bigpan : public View {
public:
    explicit g3_r2_bigpan(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kStarMs = 1000;
    static constexpr int kTurnEnd = 6;

private:
    void declareStates();
    void onTap(const std::string& name, rt::Event& e) override;
    void turn();
    void nextStar();

    size_t shown_ = 0;  // stars of the order lit so far
    rt::TimerId show_{};
};

}  // namespace game::level3
