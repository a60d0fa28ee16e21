#pragma once
#include "levels/common/PickUp.h"

namespace game::level9 {

// The desk's side drawer, holding the round piece.
class g9_r2deskce : public common::PickUp {
public:
    explicit g9_r2deskce(const rt::ClipInit& init) : PickUp(init, "g9_ypan", {}) {}
    static rt::Needs needs() { return rt::Needs().child("g9_ypan"); }
};

}  // namespace game::level9
