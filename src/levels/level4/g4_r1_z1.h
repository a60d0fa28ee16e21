#pragma once
#include "levels/common/OpenAtTap.h"

namespace game::level4 {

// The jar: closed on every visit; a tap on its lid plays it open on the
// sharpened stick.
class g4_r1_z1 : public common::OpenAtTap {
public:
    explicit g4_r1_z1(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kRevealFrame = 5;
};

}  // namespace game::level4
