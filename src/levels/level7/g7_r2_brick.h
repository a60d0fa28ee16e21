#pragma once
#include "levels/common/OpenAtTap.h"

namespace game::level7 {

// A loose brick: a tap slides it out on the tongs behind it; it is back in
// place on every visit.
class g7_r2_brick : public common::OpenAtTap {
public:
    explicit g7_r2_brick(const rt::ClipInit& init);
    static rt::Needs needs() { return rt::Needs().child("area").child("g7_longplier").label("open"); }
};

}  // namespace game::level7
