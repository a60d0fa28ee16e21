#pragma once
#include "Compartment.h"

namespace game::level5 {

// The tile wall's compartment: the hexagon.
class g5_r3wct : public Compartment {
public:
    explicit g5_r3wct(const rt::ClipInit& init);

    static rt::Needs needs() { return rt::Needs().child("g5_chestblock"); }
};

}  // namespace game::level5
