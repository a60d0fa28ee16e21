/*
 * Owns the levels and passes each request to them in the order they were added. Levels without
 * state are left out of the lists, so a position there is no level number.
 */
#include "LevelCatalog.h"

namespace game {

void LevelCatalog::add(std::unique_ptr<Level> level) {
    // The texts are read first, because the move below leaves level empty.
    langs_.add(level->texts());
    levels_.push_back(std::move(level));
}

void LevelCatalog::registerClasses(rt::ClassRegistry& registry) const {
    for (const auto& l : levels_) l->registerClasses(registry);
}

std::vector<std::unique_ptr<LevelState>> LevelCatalog::newRun(rt::Random& random) const {
    std::vector<std::unique_ptr<LevelState>> out;
    for (const auto& l : levels_)
        if (auto s = l->newRun(random)) out.push_back(std::move(s));
    return out;
}

std::vector<std::unique_ptr<LevelState>> LevelCatalog::newApp() const {
    std::vector<std::unique_ptr<LevelState>> out;
    for (const auto& l : levels_)
        if (auto s = l->newApp()) out.push_back(std::move(s));
    return out;
}

}  // namespace game
