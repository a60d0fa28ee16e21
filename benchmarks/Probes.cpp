/*
 * Runs one named measurement and returns its exit code, 2 for an unknown name or a "run" without a
 * program. One probe walks a real window through the levels; the other starts a child, waits for
 * it and prints what it used.
 */
#include "Probes.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <iostream>

#include "Window.h"

extern char** environ;

namespace bench {

namespace {

int visitEveryLevel() {
    Window w(1136, 640);
    if (!w.opened()) {
        std::cerr << w.error() << "\n";
        return 1;
    }
    Game& g = w.game();
    w.loop(15);
    for (const LevelInfo& l : builtLevels(g.app().content())) {
        g.root().goToFrame(l.rootFrame);
        w.loop(45);  // its entry
        for (const std::string& view : l.views) {
            // The scene is looked up again for each view; if none is visible, the ticks still run.
            if (game::Scene* s = g.scene()) s->gotoAndStop(view);
            w.loop(2);
        }
    }
    return 0;
}

int runAndReport(const std::vector<std::string>& args) {
    if (args.empty()) return 2;
    std::vector<char*> argv;
    // The pointers lead into `args`, which must stay unchanged until the spawn. argv[0] has to be
    // a path, as posix_spawn does not search PATH.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // The child's own output is dropped so that the two numbers stand alone on stdout, where the
    // caller parses them.
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    rusage u{};
    if (spawned != 0 || wait4(pid, &status, 0, &u) != pid) return 1;
    double cpu = static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
    std::cout << cpu << " " << u.ru_maxrss << "\n";
    // A child ended by a signal has no exit code and counts as 1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int runProbe(const std::string& name, const std::vector<std::string>& args) {
    if (name == "levels") return visitEveryLevel();
    if (name == "run") return runAndReport(args);
    std::cerr << "no probe '" << name << "'\n";
    return 2;
}

}  // namespace bench
