#pragma once
#include "core/Level.h"

namespace game::level4 {

// Level 4 as the game plays it: its scene and view classes and its texts.
// Its lasting state lives in the item flags and the per-run store.
class Level4 : public Level {
public:
    void registerClasses(rt::ClassRegistry& registry) const override;
    LangRows texts() const override;
};

}  // namespace game::level4
