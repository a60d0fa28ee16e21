// How long the runtime takes for the work it repeats, headless: reading the
// content at start, a frame tick and a tap's hit test. A steady tick of a
// still room allocates nothing: the allocations are counted.
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "GameScreens.h"
#include "runtime/ContentLoader.h"
#include "runtime/headless/HeadlessPlatform.h"

namespace bench {
namespace {

void BM_LoadContent(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(rt::ContentLoader::load(entryFile()));
}
BENCHMARK(BM_LoadContent)->Unit(benchmark::kMillisecond);

// Ticks on the first room of a level, once it has settled. The level's tune
// starting again at its end makes a new channel: those ticks count apart.
void tickFirstRoom(benchmark::State& state, int level) {
    rt::headless::HeadlessPlatform platform;
    Game game(platform, loadGame());
    game.toLevel(level);
    rt::App& app = game.app();
    game.run(2000);
    long steadyTicks = 0, steadyAllocations = 0, restarts = 0, restartAllocations = 0;
    for (auto _ : state) {
        size_t plays = platform.recording().plays().size();
        AllocationCount allocations;
        app.advanceTo(app.now() + app.tickMs());
        bool restarted = platform.recording().plays().size() != plays;
        (restarted ? restarts : steadyTicks) += 1;
        (restarted ? restartAllocations : steadyAllocations) += allocations.count();
    }
    state.counters["allocs_per_steady_tick"] = static_cast<double>(steadyAllocations) / std::max(1L, steadyTicks);
    state.counters["tune_restarts"] = static_cast<double>(restarts);
    state.counters["allocs_per_restart"] = static_cast<double>(restartAllocations) / std::max(1L, restarts);
}

void BM_HitTestOnALevelFrame(benchmark::State& state) {
    rt::headless::HeadlessPlatform platform;
    Game game(platform, loadGame());
    game.toLevel(0);
    rt::Stage& stage = game.app().stage();
    for (auto _ : state) benchmark::DoNotOptimize(stage.hitTest({300, 300}));
}
BENCHMARK(BM_HitTestOnALevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

void registerRuntimeBenchmarks() {
    for (const LevelInfo& l : builtLevels(*loadGame()))
        benchmark::RegisterBenchmark(("BM_TickOnFirstRoom/level" + std::to_string(l.level)).c_str(),
                                     [level = l.level](benchmark::State& s) { tickFirstRoom(s, level); })
            ->Unit(benchmark::kMicrosecond);
}

}  // namespace bench
