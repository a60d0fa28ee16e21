#pragma once
#include "core/View.h"

namespace game::level10 {

// The bowl coming down over the scorpion; at its frame 15 the basin shows
// the scorpion caught.
class g10_bowl_mv : public View {
public:
    explicit g10_bowl_mv(const rt::ClipInit& init);
    static rt::Needs needs() { return rt::Needs().atLeast(kCaught); }

    static constexpr int kCaught = 15;
};

}  // namespace game::level10
