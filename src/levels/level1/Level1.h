#pragma once
#include "core/Level.h"

namespace game::level1 {

// Level 1 as the game plays it: its scene and view classes, its texts and its state.
class Level1 : public Level {
public:
    void registerClasses(rt::ClassRegistry& registry) const override;
    LangRows texts() const override;
};

}  // namespace game::level1
