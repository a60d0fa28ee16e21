#pragma once
#include "core/Level.h"

namespace game::level5 {

// Level 5 as the game plays it: its scene and view classes, its texts and its state.
class Level5 : public Level {
public:
    void registerClasses(rt::ClassRegistry& registry) const override;
    LangRows texts() const override;
    std::unique_ptr<LevelState> newRun(rt::Random& random) const override;
};

}  // namespace game::level5
