#pragma once
#include "core/Level.h"

namespace game::level3 {

// Level 3 as the game plays it: its scene and view classes, its texts and its state.
class Level3 : public Level {
public:
    void registerClasses(rt::ClassRegistry& registry) const override;
    LangRows texts() const override;
    std::unique_ptr<LevelState> newRun(rt::Random& random) const override;
    std::unique_ptr<LevelState> newApp() const override;
};

}  // namespace game::level3
