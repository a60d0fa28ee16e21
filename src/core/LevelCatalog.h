#pragma once
#include <memory>
#include <vector>

#include "Langs.h"
#include "Level.h"

namespace game {

// Every level the program plays, in level order, and the message table they
// make together. Owned by the program; it outlives every app built on it.
class LevelCatalog {
public:
    void add(std::unique_ptr<Level> level);

    const Langs& langs() const { return langs_; }
    void registerClasses(rt::ClassRegistry& registry) const;
    // A new run's fields of every level, drawn in level order.
    std::vector<std::unique_ptr<LevelState>> newRun(rt::Random& random) const;
    std::vector<std::unique_ptr<LevelState>> newApp() const;

private:
    std::vector<std::unique_ptr<Level>> levels_;
    Langs langs_;
};

}  // namespace game
