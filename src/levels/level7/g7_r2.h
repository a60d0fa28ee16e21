#pragma once
#include "core/View.h"

namespace game::level7 {

// Room 2: the brick wall, the alcove and the pull handle show what has been done there; no taps of its own.
class g7_r2 : public View {
public:
    explicit g7_r2(const rt::ClipInit& init);
    static rt::Needs needs();
};

}  // namespace game::level7
