#pragma once
#include "levels/common/OpenAtTap.h"

namespace game::level2 {

// The installed butterfly: it opens its wings on the odd object.
class g2_mc_butterflybtn : public common::OpenAtTap {
public:
    explicit g2_mc_butterflybtn(const rt::ClipInit& init);
};

}  // namespace game::level2
