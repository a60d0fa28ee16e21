#pragma once
#include "core/Level.h"

namespace game::level6 {

// Level 6 as the game plays it: its scene and view classes and its texts. Its
// codes live in the per-run store, so it keeps no fields of its own.
class Level6 : public Level {
public:
    void registerClasses(rt::ClassRegistry& registry) const override;
    LangRows texts() const override;
};

}  // namespace game::level6
