#pragma once
#include "levels/common/PickUp.h"

namespace game::level7 {

// Inside the opened wall box: the key lies there.
class g7_r3_wb_in : public common::PickUp {
public:
    explicit g7_r3_wb_in(const rt::ClipInit& init) : PickUp(init, "g7_key1", "g7_r3_wb_in_01") {}
    static rt::Needs needs() { return needsOf("g7_key1"); }
};

}  // namespace game::level7
