#pragma once
#include "core/View.h"

namespace game::level10 {

// The fork at work on the bed's board: it rests on frame 1, and at its frame
// 25 the old paper it freed flies into the bar.
class g10_mc_cazimv : public View {
public:
    explicit g10_mc_cazimv(const rt::ClipInit& init);
    static rt::Needs needs() { return rt::Needs().atLeast(kEnd); }

    static constexpr int kTakes = 25, kEnd = 30;

private:
    void takePaper();
};

}  // namespace game::level10
