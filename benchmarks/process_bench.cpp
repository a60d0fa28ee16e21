// What whole processes cost: the window program's start to its first frame,
// its peak memory after entering every built level, and each level's play
// script headless (CPU and peak memory, against the level's views and items).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameScreens.h"
#include "Window.h"

extern char** environ;

namespace bench {
namespace {
namespace fs = std::filesystem;

struct Run {
    bool ok = false;
    double wallS = 0, cpuS = 0;
    double peakMB = 0;
    double firstFrameS = -1;  // when asked for: the first frame the program presented
};

double since(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// Waits for the offscreen driver to write the program's first frame into `dir`.
double firstFrameIn(const fs::path& dir, pid_t pid, std::chrono::steady_clock::time_point t) {
    int fd = inotify_init1(IN_NONBLOCK);
    if (fd < 0) return -1;
    inotify_add_watch(fd, dir.c_str(), IN_CREATE);
    double at = -1;
    while (at < 0 && since(t) < 10) {
        char buf[4096];
        if (read(fd, buf, sizeof buf) > 0) at = since(t);
        else if (waitpid(pid, nullptr, WNOHANG) == pid) break;  // gone before a frame
        else usleep(200);
    }
    close(fd);
    return at;
}

// Runs a program to its end, with the offscreen devices; for `frames`, in a
// fresh folder where the offscreen driver saves each presented frame.
Run spawnAndWait(const std::vector<std::string>& args, bool frames = false) {
    useOffscreenDevices();
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    fs::path dir = fs::temp_directory_path() / ("bench-frames-" + std::to_string(getpid()));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (frames) {
        fs::create_directories(dir);
        setenv("SDL_VIDEO_OFFSCREEN_SAVE_FRAMES", "1", 1);
        posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    }
    Run r;
    auto t = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    unsetenv("SDL_VIDEO_OFFSCREEN_SAVE_FRAMES");
    if (spawned != 0) return r;
    if (frames) r.firstFrameS = firstFrameIn(dir, pid, t);
    int status = 0;
    rusage u{};
    if (wait4(pid, &status, 0, &u) != pid) return r;
    r.wallS = since(t);
    r.cpuS = static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
    r.peakMB = static_cast<double>(u.ru_maxrss) / 1024.0;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::error_code ec;
    if (frames) fs::remove_all(dir, ec);
    return r;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Launch to the title's first presented frame, the whole process; and to its
// end, which closing the audio device lengthens.
void BM_StartToFirstFrame(benchmark::State& state) {
    std::vector<double> first, whole;
    for (auto _ : state) {
        Run r = spawnAndWait({ESCAPE_BIN, "--frames", "0"}, true);
        if (!r.ok || r.firstFrameS < 0) return state.SkipWithError("the window program showed no frame");
        first.push_back(r.firstFrameS);
        whole.push_back(r.wallS);
        state.SetIterationTime(r.firstFrameS);
    }
    state.counters["median_ms"] = median(first) * 1000;
    state.counters["to_exit_ms"] = median(whole) * 1000;
}
BENCHMARK(BM_StartToFirstFrame)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PeakMemoryEveryLevel(benchmark::State& state) {
    for (auto _ : state) {
        Run r = spawnAndWait({fs::read_symlink("/proc/self/exe").string(), "--probe", "levels"});
        if (!r.ok) return state.SkipWithError("the probe failed");
        state.SetIterationTime(r.wallS);
        state.counters["peak_rss_MB"] = r.peakMB;
    }
}
BENCHMARK(BM_PeakMemoryEveryLevel)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

bool isShot(const std::string& line) {
    size_t i = line.find_first_not_of(" \t");
    return i != std::string::npos && line.compare(i, 5, "shot ") == 0;
}

// The script as it stands, and again without its screenshots (each draws the
// whole screen afresh and writes a PNG), which shows the game's own share.
void playScript(benchmark::State& state, const LevelInfo& level, const fs::path& script) {
    fs::path bare = fs::temp_directory_path() / ("bench-" + std::to_string(getpid()) + "-" + script.filename().string());
    int shots = 0;
    {
        std::ifstream in(script);
        std::ofstream out(bare);
        for (std::string line; std::getline(in, line);) {
            bool shot = isShot(line);
            shots += shot;
            out << (shot ? "" : line) << "\n";
        }
    }
    for (auto _ : state) {
        Run r = spawnAndWait({PLAYTEST_BIN, script.string()});
        Run b = spawnAndWait({PLAYTEST_BIN, bare.string()});
        if (!r.ok || !b.ok) return state.SkipWithError(("the play script failed: " + script.string()).c_str());
        state.SetIterationTime(r.wallS);
        state.counters["cpu_s"] = r.cpuS;
        state.counters["peak_rss_MB"] = r.peakMB;
        state.counters["bare_cpu_s"] = b.cpuS;
        state.counters["bare_peak_rss_MB"] = b.peakMB;
        state.counters["views"] = static_cast<double>(level.views.size());
        state.counters["items"] = level.items;
        state.counters["shots"] = shots;
    }
    std::error_code ec;
    fs::remove(bare, ec);
}

}  // namespace

void registerProcessBenchmarks() {
    for (const LevelInfo& l : builtLevels(*loadGame())) {
        fs::path script = fs::path(PLAY_DIR) / ("level" + std::to_string(l.level) + ".play");
        if (!fs::exists(script)) continue;
        benchmark::RegisterBenchmark(("BM_PlayScript/level" + std::to_string(l.level)).c_str(),
                                     [l, script](benchmark::State& s) { playScript(s, l, script); })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace bench
