#pragma once
#include "levels/common/PickUp.h"

namespace game::level10 {

// Inside the button box: the six-legged object.
class g10_r1boxin : public common::PickUp {
public:
    explicit g10_r1boxin(const rt::ClipInit& init) : PickUp(init, "g10_tkey", 1024) {}
    static rt::Needs needs() { return needsOf("g10_tkey"); }
};

}  // namespace game::level10
