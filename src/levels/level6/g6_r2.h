#pragma once
#include "core/View.h"

namespace game::level6 {

// Room 2: the parts placed in its close-ups, and the rose door's hollow
// until the rose fills it.
class g6_r2 : public View {
public:
    explicit g6_r2(const rt::ClipInit& init);
    static rt::Needs needs();
};

}  // namespace game::level6
