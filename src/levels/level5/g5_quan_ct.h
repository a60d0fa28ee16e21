#pragma once
#include "Compartment.h"

namespace game::level5 {

// The ring lock's compartment: the small key.
class g5_quan_ct : public Compartment {
public:
    explicit g5_quan_ct(const rt::ClipInit& init);

    static rt::Needs needs() { return rt::Needs().child("g5_key1"); }
};

}  // namespace game::level5
