#pragma once
// The game as the benchmarks drive it: its content, the levels built so
// far, and an app on any platform taken to a chosen screen.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/MainGame.h"
#include "core/Scene.h"
#include "core/LevelCatalog.h"
#include "runtime/App.h"

namespace bench {

std::filesystem::path entryFile();
std::shared_ptr<const rt::Content> loadGame();

// A level whose scene has been built: its symbol names a class. Levels still
// empty are skipped, so each one is measured from the day it is built.
struct LevelInfo {
    int level = 0;
    int rootFrame = 0;
    std::vector<std::string> views;  // the scene's frame labels: rooms and close-ups
    int items = 0;                   // its items in the bar
};
std::vector<LevelInfo> builtLevels(const rt::Content& content);

// The game started on a platform.
class Game {
public:
    Game(rt::Platform& platform, std::shared_ptr<const rt::Content> content, uint64_t seed = 1);

    rt::App& app() { return *app_; }
    game::MainGame& root() { return *game::MainGame::of(*app_->root()); }
    game::Scene* scene();  // the scene of the level shown, if any

    void run(double ms) { app_->advanceTo(app_->now() + ms); }
    void toTitle();
    void toLevelList();
    void toLevel(int level);           // and waits out its entry
    void toView(const std::string& label);

private:
    game::LevelCatalog catalog_;  // outlives the app built on it
    rt::ClassRegistry registry_;
    std::unique_ptr<rt::App> app_;
};

}  // namespace bench
