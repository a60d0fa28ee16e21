#pragma once
#include "core/View.h"

namespace game::level4 {

// Room 3: the mounted handle, the empty chain hooks and the placed odd object.
class g4_r3 : public View {
public:
    explicit g4_r3(const rt::ClipInit& init);
    static rt::Needs needs();
};

}  // namespace game::level4
