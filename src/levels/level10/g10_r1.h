#pragma once
#include "core/View.h"

namespace game::level10 {

// Room 1: the X-shaped button shows in its box once set in, the cover's button once the cover is pried.
class g10_r1 : public View {
public:
    explicit g10_r1(const rt::ClipInit& init);
    static rt::Needs needs();
};

}  // namespace game::level10
