#pragma once
#include "core/View.h"

namespace game::level3 {

// Room 2: the installed turn button and handle.
class g3_r2 : public View {
public:
    explicit g3_r2(const rt::ClipInit& init);

};

}  // namespace game::level3
