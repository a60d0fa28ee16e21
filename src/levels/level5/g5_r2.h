#pragma once
#include "core/View.h"

namespace game::level5 {

// Room 2: the stone buttons, the chest and the round slot, showing what has been placed in them.
class g5_r2 : public View {
public:
    explicit g5_r2(const rt::ClipInit& init);

    static rt::Needs needs() { return rt::Needs().child("stoneblock").child("chestblock").child("uhandle"); }
};

}  // namespace game::level5
