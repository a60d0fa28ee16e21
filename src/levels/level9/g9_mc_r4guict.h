#pragma once
#include "levels/common/PickUp.h"

namespace game::level9 {

// The star cabinet's compartment, holding the handle.
class g9_mc_r4guict : public common::PickUp {
public:
    explicit g9_mc_r4guict(const rt::ClipInit& init) : PickUp(init, "g9_handle", 911) {}
    static rt::Needs needs() { return rt::Needs().child("g9_handle"); }
};

}  // namespace game::level9
