// How long the runtime takes for the work it repeats: reading the content at
// start, a frame tick on a level frame and a tap's hit test.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "levels/Levels.h"
#include "runtime/App.h"
#include "runtime/ContentLoader.h"
#include "runtime/headless/HeadlessPlatform.h"

namespace {

const std::filesystem::path kEntry = std::filesystem::path(GAME_ASSETS_DIR) / "game.json";

// The game started and taken to level 0's frame, as a player would reach it.
struct LevelZero {
    rt::headless::HeadlessPlatform platform;
    std::shared_ptr<const rt::Content> content = std::make_shared<const rt::Content>(rt::ContentLoader::load(kEntry));
    game::LevelCatalog catalog;  // outlives the app built on it
    rt::ClassRegistry registry;
    std::unique_ptr<rt::App> app;

    LevelZero() {
        game::registerGame(registry, catalog);
        app = std::make_unique<rt::App>(platform, content, registry);
        app->start();
        if (auto* root = app->root()) root->gotoAndStop(20);
    }
};

void BM_LoadContent(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(rt::ContentLoader::load(kEntry));
}
BENCHMARK(BM_LoadContent)->Unit(benchmark::kMillisecond);

void BM_TickOnALevelFrame(benchmark::State& state) {
    LevelZero game;
    for (auto _ : state) game.app->advanceTo(game.app->now() + game.app->tickMs());
}
BENCHMARK(BM_TickOnALevelFrame)->Unit(benchmark::kMicrosecond);

void BM_HitTestOnALevelFrame(benchmark::State& state) {
    LevelZero game;
    rt::Stage& stage = game.app->stage();
    for (auto _ : state) benchmark::DoNotOptimize(stage.hitTest({300, 300}));
}
BENCHMARK(BM_HitTestOnALevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
