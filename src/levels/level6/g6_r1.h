#pragma once
#include "core/View.h"

namespace game::level6 {

// Room 1: the strongbox and the handle box, with the handle once it is in.
class g6_r1 : public View {
public:
    explicit g6_r1(const rt::ClipInit& init);
};

}  // namespace game::level6
