#pragma once
#include "core/View.h"

namespace game::level5 {

// Room 3: the leaf tiles and the pillar, showing the placed leaf and the wolf head's mark.
class g5_r3 : public View {
public:
    explicit g5_r3(const rt::ClipInit& init);

    static rt::Needs needs() { return rt::Needs().child("leaf").child("fire0"); }
};

}  // namespace game::level5
