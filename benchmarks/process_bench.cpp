// What whole processes cost: the window program's start to its first frame,
// its peak memory after entering every built level, and each level's play
// script headless (CPU and peak memory, against the level's views and items).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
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
    int fd = inotify_init1(0);
    if (fd < 0) return -1;
    inotify_add_watch(fd, dir.c_str(), IN_CREATE);
    double at = -1;
    pollfd p{fd, POLLIN, 0};
    while (at < 0 && since(t) < 10) {
        if (poll(&p, 1, 5) > 0) at = since(t);
        else if (waitpid(pid, nullptr, WNOHANG) == pid) break;  // gone before a frame
    }
    close(fd);
    return at;
}

// Runs the window program to its end in a fresh folder, where the offscreen
// driver saves each frame it presents.
Run startWindowProgram() {
    useOffscreenDevices();
    fs::path dir = fs::temp_directory_path() / ("bench-frames-" + std::to_string(getpid()));
    fs::create_directories(dir);
    char* argv[] = {const_cast<char*>(ESCAPE_BIN), const_cast<char*>("--frames"), const_cast<char*>("0"), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    setenv("SDL_VIDEO_OFFSCREEN_SAVE_FRAMES", "1", 1);
    Run r;
    auto t = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    unsetenv("SDL_VIDEO_OFFSCREEN_SAVE_FRAMES");
    if (spawned == 0) {
        r.firstFrameS = firstFrameIn(dir, pid, t);
        int status = 0;
        r.ok = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        r.wallS = since(t);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return r;
}

// Runs a program to its end through the small "run" probe, which reports
// its CPU time and peak memory; in `dir` when given.
Run measured(const std::vector<std::string>& args, const fs::path& dir = {}) {
    useOffscreenDevices();
    std::vector<std::string> all{fs::read_symlink("/proc/self/exe").string(), "--probe", "run"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (const std::string& a : all) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    Run r;
    auto t = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string said;
    char buf[256];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid) return r;
    r.wallS = since(t);
    double kb = 0;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::sscanf(said.c_str(), "%lf %lf", &r.cpuS, &kb) == 2;
    r.peakMB = kb / 1024.0;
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
    // Two launches first, unmeasured: the program's files come from the page
    // cache, not from a disk still writing out the build that made them.
    for (int i = 0; i < 2; ++i) startWindowProgram();
    for (auto _ : state) {
        Run r = startWindowProgram();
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
        Run r = measured({fs::read_symlink("/proc/self/exe").string(), "--probe", "levels"});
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
    // The screenshots land in a folder of the benchmark's own, dropped after.
    fs::path shotDir = fs::temp_directory_path() / ("bench-shots-" + std::to_string(getpid()));
    fs::create_directories(shotDir);
    for (auto _ : state) {
        Run r = measured({PLAYTEST_BIN, script.string()}, shotDir);
        Run b = measured({PLAYTEST_BIN, bare.string()});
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
    fs::remove_all(shotDir, ec);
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
