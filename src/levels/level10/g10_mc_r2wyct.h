#pragma once
#include "levels/common/PickUp.h"

namespace game::level10 {

// The figure wall's compartment, holding the small key.
class g10_mc_r2wyct : public common::PickUp {
public:
    explicit g10_mc_r2wyct(const rt::ClipInit& init) : PickUp(init, "g10_key1", 1027) {}
    static rt::Needs needs() { return needsOf("g10_key1"); }
};

}  // namespace game::level10
