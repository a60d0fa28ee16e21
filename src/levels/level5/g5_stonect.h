#pragma once
#include "Compartment.h"

namespace game::level5 {

// The stone buttons' compartment: the leaf.
class g5_stonect : public Compartment {
public:
    explicit g5_stonect(const rt::ClipInit& init);

    static rt::Needs needs() { return rt::Needs().child("g5_leaf"); }
};

}  // namespace game::level5
