#pragma once
#include "core/Level.h"

namespace game::level7 {

// Level 7 as the game plays it: its scene and view classes and its texts;
// what it keeps for the run lives in the per-run store.
class Level7 : public Level {
public:
    void registerClasses(rt::ClassRegistry& registry) const override;
    LangRows texts() const override;
};

}  // namespace game::level7
