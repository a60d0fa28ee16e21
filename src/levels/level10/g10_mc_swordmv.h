#pragma once
#include "core/View.h"

namespace game::level10 {

// The dagger prising up the tile: at its frame 30 the hole beneath shows,
// and it rests on frame 1 again when done.
class g10_mc_swordmv : public View {
public:
    explicit g10_mc_swordmv(const rt::ClipInit& init);
    static rt::Needs needs() { return rt::Needs().atLeast(kLifted); }

    static constexpr int kLifted = 30;
};

}  // namespace game::level10
