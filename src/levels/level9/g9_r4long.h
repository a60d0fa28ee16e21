#pragma once
#include "levels/common/OpenAtTap.h"

namespace game::level9 {

// The long chest: shut on every visit, a tap opens it on the carved piece.
class g9_r4long : public common::OpenAtTap {
public:
    explicit g9_r4long(const rt::ClipInit& init) : OpenAtTap(init, kOpen, "g9_zz", {}, "area1") {}
    static rt::Needs needs() { return rt::Needs().child("area1").child("g9_zz").atLeast(kOpen); }

private:
    static constexpr int kOpen = 10;
};

}  // namespace game::level9
