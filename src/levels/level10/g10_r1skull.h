#pragma once
#include "LyingItem.h"

namespace game::level10 {

// The skull: the dagger lying on it is taken.
class g10_r1skull : public LyingItem {
public:
    explicit g10_r1skull(const rt::ClipInit& init) : LyingItem(init, "swordon", "g10_sword", 1017) {}
    static rt::Needs needs() { return needsOf("swordon", "g10_sword"); }
};

}  // namespace game::level10
