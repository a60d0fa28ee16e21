#pragma once
#include "core/Level.h"

namespace game::level0 {

// Level 0 as the game plays it: its scene and view classes, its texts and its state.
class Level0 : public Level {
public:
    void registerClasses(rt::ClassRegistry& registry) const override;
    LangRows texts() const override;
};

}  // namespace game::level0
