#pragma once
#include <memory>

#include "LangRow.h"
#include "LevelState.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Random.h"

namespace game {

// What a level brings to the game: the classes of its scene and views, its
// rows of the message table and the state it keeps outside its views. The
// programs hand every level to a LevelCatalog; the core reaches a level only
// through this and through the frames of its content.
class Level {
public:
    virtual ~Level() = default;
    virtual void registerClasses(rt::ClassRegistry& registry) const = 0;
    virtual LangRows texts() const { return {}; }
    // Per-run fields, drawn anew for every new run; nullptr: none.
    virtual std::unique_ptr<LevelState> newRun(rt::Random& /*random*/) const { return nullptr; }
    // State kept for the app's life; nullptr: none.
    virtual std::unique_ptr<LevelState> newApp() const { return nullptr; }
};

}  // namespace game
