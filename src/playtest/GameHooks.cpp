/*
 * GAME_HAS_CORE decides at build time what a session gets: with it, the game's classes are
 * registered and CoreProbe answers; without it, nothing is registered and RuntimeProbe answers.
 * Callers see only the GameHooks interface.
 */
#include "GameProbe.h"
#include "RuntimeProbe.h"

#ifdef GAME_HAS_CORE
#include "CoreProbe.h"
#include "levels/Levels.h"
#endif

namespace playtest {

namespace {

class Hooks : public GameHooks {
public:
    void registerClasses(rt::ClassRegistry& registry) override {
#ifdef GAME_HAS_CORE
        game::registerGame(registry, catalog);
#else
        (void)registry;
#endif
    }

    std::unique_ptr<GameProbe> probe(rt::App& app) override {
#ifdef GAME_HAS_CORE
        return std::make_unique<CoreProbe>(app);
#else
        return std::make_unique<RuntimeProbe>(app);
#endif
    }

#ifdef GAME_HAS_CORE
private:
    game::LevelCatalog catalog;  // outlives the app: the session ends the app first
#endif
};

}  // namespace

std::unique_ptr<GameHooks> makeGameHooks() { return std::make_unique<Hooks>(); }

}  // namespace playtest
