#pragma once
#include "core/View.h"

namespace game::level10 {

// Room 3: the flower, the handle and the triangle once each is set in.
class g10_r3 : public View {
public:
    explicit g10_r3(const rt::ClipInit& init);
    static rt::Needs needs();
};

}  // namespace game::level10
