#pragma once
#include "core/Level.h"

namespace game::level4 {

// Level 4 as the game plays it: its scene and view classes, its texts and its state.
class Level4 : public Level {
public:
    void registerClasses(rt::ClassRegistry& registry) const override;
};

}  // namespace game::level4
