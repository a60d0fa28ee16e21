#pragma once
#include "Compartment.h"

namespace game::level5 {

// The desk's compartment: the star.
class g5_r1desktop_ct : public Compartment {
public:
    explicit g5_r1desktop_ct(const rt::ClipInit& init);

    static rt::Needs needs() { return rt::Needs().child("g5_stargem"); }
};

}  // namespace game::level5
