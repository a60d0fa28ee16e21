#pragma once
#include "levels/common/OpenAtTap.h"

namespace game::level2 {

// The wall niche: it opens on the iron stick.
class g2_r2qian : public common::OpenAtTap {
public:
    explicit g2_r2qian(const rt::ClipInit& init);
};

}  // namespace game::level2
