#pragma once
#include "core/View.h"

namespace game::level3 {

// Room 1: the fish frame darkened until the fish is placed.
class g3_r1 : public View {
public:
    explicit g3_r1(const rt::ClipInit& init);
    static rt::Needs needs();

};

}  // namespace game::level3
