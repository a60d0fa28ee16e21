#pragma once
#include "core/View.h"

namespace game::level1 {

// Room 2: the lozenge, the stone button, the nut and the wheel show where they were used.
class r2 : public View {
public:
    explicit r2(const rt::ClipInit& init);
};

}  // namespace game::level1
