#pragma once
#include "core/View.h"

namespace game::level10 {

// Room 2: the six-legged object and the block once set in, the bowl under the bed until it is taken.
class g10_r2 : public View {
public:
    explicit g10_r2(const rt::ClipInit& init);
    static rt::Needs needs();
};

}  // namespace game::level10
