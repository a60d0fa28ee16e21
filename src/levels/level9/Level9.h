#pragma once
#include "core/Level.h"

namespace game::level9 {

// Level 9 as the game plays it: its scene and view classes, its texts and its state.
class Level9 : public Level {
public:
    void registerClasses(rt::ClassRegistry& registry) const override;
    LangRows texts() const override;
    std::unique_ptr<LevelState> newRun(rt::Random& random) const override;
};

}  // namespace game::level9
