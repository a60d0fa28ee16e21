#pragma once
#include "Compartment.h"

namespace game::level5 {

// The leaf tiles' compartment: the flat pry bar.
class g5_r3bei_ct : public Compartment {
public:
    explicit g5_r3bei_ct(const rt::ClipInit& init);

    static rt::Needs needs() { return rt::Needs().child("g5_crowbar"); }
};

}  // namespace game::level5
