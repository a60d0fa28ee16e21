#pragma once
#include "core/View.h"

namespace game::level6 {

// Room 3: the parts placed in its close-ups; the funnel shows in the oil
// machine until the oil has gone through it.
class g6_r3 : public View {
public:
    explicit g6_r3(const rt::ClipInit& init);
    static rt::Needs needs();
};

}  // namespace game::level6
