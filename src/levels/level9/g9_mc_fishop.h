#pragma once
#include "levels/common/PickUp.h"

namespace game::level9 {

// The fish wall's compartment, holding the six-pointed star.
class g9_mc_fishop : public common::PickUp {
public:
    explicit g9_mc_fishop(const rt::ClipInit& init) : PickUp(init, "g9_y6j", 920) {}
    static rt::Needs needs() { return rt::Needs().child("g9_y6j"); }
};

}  // namespace game::level9
