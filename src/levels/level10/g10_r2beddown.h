#pragma once
#include "LyingItem.h"

namespace game::level10 {

// Under the bed: the bowl lying there is taken.
class g10_r2beddown : public LyingItem {
public:
    explicit g10_r2beddown(const rt::ClipInit& init) : LyingItem(init, "bowl1", "g10_bowl", 1001) {}
    static rt::Needs needs() { return needsOf("bowl1", "g10_bowl"); }
};

}  // namespace game::level10
