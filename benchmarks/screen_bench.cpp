// What the window costs, offscreen on SDL's software renderer: the real loop
// on still screens (CPU seconds per wall second) and the busiest screen of
// each built level drawn frame by frame at two sizes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <functional>

#include "Window.h"
#include "runtime/sdl/SdlRenderer.h"

namespace bench {
namespace {

constexpr long kStillTicks = 150;  // five seconds of the real loop
// Half a second: a looping picture (a fire's flames) has shown each of its
// drawings once, so what is rasterised after it is drawn a second time.
constexpr int kWarmFrames = 15;
constexpr int kFrames = 60;
const char* const kMessage = "A sample message, as long as the game's own.";

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

double wallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The loop's share of a core while the screen stands still.
void stillScreen(benchmark::State& state, const std::function<void(Game&)>& show) {
    Window w(1136, 640);
    if (!w.opened()) return state.SkipWithError(w.error().c_str());
    show(w.game());
    w.loop(30);  // the first frames, and whatever settles
    for (auto _ : state) {
        long presents = w.shell().presents();
        double cpu = cpuSeconds(), wall = wallSeconds();
        w.loop(kStillTicks);
        cpu = cpuSeconds() - cpu, wall = wallSeconds() - wall;
        state.SetIterationTime(wall);
        state.counters["core_share"] = cpu / wall;
        state.counters["presents"] = static_cast<double>(w.shell().presents() - presents);
    }
}

// What makes a level screen busy: an item's sparkle trail emitting behind a
// moving target, and the message banner showing.
class Busy : public rt::Owner {
public:
    explicit Busy(Game& g) : game_(g), target_(std::make_shared<rt::MovieClip>(g.app())) {
        game::MainGame& root = g.root();
        root.addChild(target_);
        g.app().onTick(*this, "busy", [this] { step(); });
        root.follow(*target_, 1 << 30);
        root.showmsg(kMessage);
    }

private:
    void step() {
        double t = ++ticks_ / 30.0;
        target_->x = 568 + 400 * std::sin(t);
        target_->y = 320 + 200 * std::sin(1.7 * t);
        if (ticks_ % 60 == 0) game_.root().showmsg(kMessage);
    }

    Game& game_;
    std::shared_ptr<rt::MovieClip> target_;
    long ticks_ = 0;
};

struct ViewFrames {
    std::string view;
    std::vector<double> ms;
    // Nearest rank: the smallest time that q of the frames do not exceed.
    double quantile(double q) const {
        if (ms.empty()) return 0;
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        auto rank = static_cast<size_t>(std::ceil(q * static_cast<double>(s.size())));
        return s[std::clamp<size_t>(rank, 1, s.size()) - 1];
    }
};

// One frame as the loop makes it: a tick, the tree drawn, the frame presented.
double frameMs(Game& g, rt::sdl::SdlRenderer& painter, SDL_Renderer* r) {
    double t = wallSeconds();
    g.app().advanceTo(g.app().now() + g.app().tickMs());
    painter.renderStage(g.app().stage());
    SDL_RenderPresent(r);
    return (wallSeconds() - t) * 1000;
}

void frameCost(benchmark::State& state, const LevelInfo& level, int width, int height) {
    Window w(width, height);
    if (!w.opened()) return state.SkipWithError(w.error().c_str());
    Game& g = w.game();
    g.toLevel(level.level);
    Busy busy(g);
    SDL_Renderer* r = w.shell().renderer();
    rt::sdl::SdlRenderer painter(r, [](const std::string&) {});
    for (auto _ : state) {
        std::vector<ViewFrames> views;
        long misses = 0;
        for (const std::string& view : level.views) {
            g.toView(view);
            for (int i = 0; i < kWarmFrames; ++i) frameMs(g, painter, r);
            long before = painter.rasterisations();
            ViewFrames f{view, {}};
            for (int i = 0; i < kFrames; ++i) f.ms.push_back(frameMs(g, painter, r));
            misses += painter.rasterisations() - before;
            views.push_back(std::move(f));
        }
        auto busiest = std::max_element(views.begin(), views.end(),
                                        [](const ViewFrames& a, const ViewFrames& b) { return a.quantile(0.5) < b.quantile(0.5); });
        state.SetIterationTime(busiest->quantile(0.5) / 1000);
        state.counters["median_ms"] = busiest->quantile(0.5);
        state.counters["p99_ms"] = busiest->quantile(0.99);
        state.counters["misses_after_first"] = static_cast<double>(misses);
        state.SetLabel("busiest view " + busiest->view + " of " + std::to_string(views.size()));
    }
}

void registerStill(const std::string& name, std::function<void(Game&)> show) {
    benchmark::RegisterBenchmark(("BM_StillScreenCpu/" + name).c_str(),
                                 [show](benchmark::State& s) { stillScreen(s, show); })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

void registerScreenBenchmarks() {
    registerStill("title", [](Game& g) { g.toTitle(); });
    registerStill("levellist", [](Game& g) { g.toLevelList(); });
    std::vector<LevelInfo> levels = builtLevels(*loadGame());
    for (const LevelInfo& l : levels)
        registerStill("level" + std::to_string(l.level) + "_room", [level = l.level](Game& g) { g.toLevel(level); });
    for (auto [w, h] : {std::pair{1136, 640}, std::pair{2048, 1536}}) {
        for (const LevelInfo& l : levels) {
            std::string name = "BM_BusiestFrame/level" + std::to_string(l.level) + "/" + std::to_string(w) + "x" + std::to_string(h);
            benchmark::RegisterBenchmark(name.c_str(), [l, w = w, h = h](benchmark::State& s) { frameCost(s, l, w, h); })
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
}

}  // namespace bench
