#pragma once
#include "levels/common/OpenAtTap.h"

namespace game::level2 {

// The pillar's top: it lifts off the old paper.
class g2_mczu_up : public common::OpenAtTap {
public:
    explicit g2_mczu_up(const rt::ClipInit& init);
};

}  // namespace game::level2
