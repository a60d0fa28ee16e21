#pragma once
#include "levels/common/PickUp.h"

namespace game::level9 {

// The four-button wall's compartment, holding the star piece.
class g9_mc_r3wyctop : public common::PickUp {
public:
    explicit g9_mc_r3wyctop(const rt::ClipInit& init) : PickUp(init, "g9_star3", {}) {}
    static rt::Needs needs() { return rt::Needs().child("g9_star3"); }
};

}  // namespace game::level9
