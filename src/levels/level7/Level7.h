#pragma once
#include "core/Level.h"

namespace game::level7 {

// Level 7 as the game plays it: its scene and view classes, its texts and its state.
class Level7 : public Level {
public:
    void registerClasses(rt::ClassRegistry& registry) const override;
};

}  // namespace game::level7
