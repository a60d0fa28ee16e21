#pragma once
#include <array>

#include "core/View.h"

namespace game::level5 {

// The turning handle: at each of its four steps the arrows around it count
// presses, and a turn of the grip moves to the next step; the fourth turn
// opens it on the round button when every step had its count, else starts
// again at step 1. Step and counts are kept for the run.
class g5_r2roundarrs : public View {
public:
    explicit g5_r2roundarrs(const rt::ClipInit& init);

    static constexpr int kSteps = 4;
    static constexpr int kOpen = kSteps + 1;
    static constexpr std::array<int, kSteps> kCounts{3, 1, 2, 4};

    static rt::Needs needs() { return rt::Needs().child("area1").child("g5_rbtn").atLeast(kOpen); }

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void turn();
};

}  // namespace game::level5
