#pragma once
#include "core/View.h"

namespace game::level6 {

// The glyph tiles that show the flower panel's order: tile k shows the glyph
// of the button to press k-th.
class g6_r3_c : public View {
public:
    explicit g6_r3_c(const rt::ClipInit& init);
    static rt::Needs needs();
};

}  // namespace game::level6
