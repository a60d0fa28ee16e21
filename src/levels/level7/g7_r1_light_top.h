#pragma once
#include "levels/common/PickUp.h"

namespace game::level7 {

// Above the opened lamp niche: the door key lies there.
class g7_r1_light_top : public common::PickUp {
public:
    explicit g7_r1_light_top(const rt::ClipInit& init) : PickUp(init, "g7_doorkey", "g7_r1_light_top_01") {}
    static rt::Needs needs() { return needsOf("g7_doorkey"); }
};

}  // namespace game::level7
