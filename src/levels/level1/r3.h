#pragma once
#include "core/View.h"

namespace game::level1 {

// Room 3: the stone disk, the special wrench and the cross show where they were used.
class r3 : public View {
public:
    explicit r3(const rt::ClipInit& init);
};

}  // namespace game::level1
