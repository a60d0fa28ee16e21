#pragma once
#include "core/View.h"

namespace game::level3 {

// Room 4: the installed gemstone.
class g3_r4 : public View {
public:
    explicit g3_r4(const rt::ClipInit& init);

};

}  // namespace game::level3
