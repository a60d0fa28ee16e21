#pragma once
#include "levels/common/PickUp.h"

namespace game::level9 {

// The black button's compartment, holding the leaf.
class g9_mc_ct : public common::PickUp {
public:
    explicit g9_mc_ct(const rt::ClipInit& init) : PickUp(init, "g9_sd", 908) {}
    static rt::Needs needs() { return rt::Needs().child("g9_sd"); }
};

}  // namespace game::level9
