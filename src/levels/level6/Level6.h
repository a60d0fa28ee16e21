#pragma once
#include "core/Level.h"

namespace game::level6 {

// Level 6 as the game plays it: its scene and view classes, its texts and its state.
class Level6 : public Level {
public:
    void registerClasses(rt::ClassRegistry& registry) const override;
};

}  // namespace game::level6
