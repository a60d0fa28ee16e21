#pragma once
#include "core/View.h"

namespace game::level1 {

// Room 1: the placed knob shows on the top once it is used there.
class r1 : public View {
public:
    explicit r1(const rt::ClipInit& init);
};

}  // namespace game::level1
