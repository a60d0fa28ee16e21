#pragma once
#include "levels/common/PickUp.h"

namespace game::level10 {

// The hole beneath the odd tile, with the X-shaped button in it.
class g10_mc_brick_m : public common::PickUp {
public:
    explicit g10_mc_brick_m(const rt::ClipInit& init) : PickUp(init, "g10_szblock", 1020) {}
    static rt::Needs needs() { return needsOf("g10_szblock"); }
};

}  // namespace game::level10
