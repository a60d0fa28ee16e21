#pragma once
#include "levels/common/PickUp.h"

namespace game::level7 {

// Inside the broken shaft: the special object lies there.
class g7_r4_y_in : public common::PickUp {
public:
    explicit g7_r4_y_in(const rt::ClipInit& init) : PickUp(init, "g7_fw", "g7_r4_y_in_01") {}
    static rt::Needs needs() { return needsOf("g7_fw"); }
};

}  // namespace game::level7
