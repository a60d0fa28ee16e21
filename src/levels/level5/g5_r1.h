#pragma once
#include "core/View.h"

namespace game::level5 {

// Room 1: the desk, the ring lock and the wall box, showing what has been placed in them.
class g5_r1 : public View {
public:
    explicit g5_r1(const rt::ClipInit& init);

    static rt::Needs needs();
};

}  // namespace game::level5
