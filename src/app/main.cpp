// The windowed game: reads the content, checks it against the game's
// classes, opens the window and runs until the player closes it.
#include <iostream>
#include <memory>
#include <random>

#include "CommandLine.h"
#include "runtime/App.h"
#include "runtime/ContentLoader.h"
#include "runtime/sdl/SdlPlatform.h"
#include "runtime/sdl/SdlShell.h"
#include "runtime/sdl/StopSignals.h"
#ifdef GAME_HAS_CORE
#include "levels/Levels.h"
#endif

namespace {

// Null means the content was refused and the reason printed; exceptions other than ContentError
// pass through.
std::shared_ptr<const rt::Content> loadContent(const std::string& file) {
    try {
        return std::make_shared<const rt::Content>(rt::ContentLoader::load(file));
    } catch (const rt::ContentError& e) {
        std::cerr << e.what() << "\n";
        return nullptr;
    }
}

// Returns 1 when the content, the class check or the window fails, and 0 once the loop has ended.
int play(const CommandLine& cmd) {
    rt::sdl::catchStopSignals();  // from here on a stop signal closes the game cleanly
    std::string entry = cmd.content.empty() ? std::string(GAME_ASSETS_DIR) + "/game.json" : cmd.content;
    auto content = loadContent(entry);
    if (!content) return 1;
#ifdef GAME_HAS_CORE
    game::LevelCatalog catalog;  // outlives the app built on it
#endif
    rt::ClassRegistry registry;
#ifdef GAME_HAS_CORE
    game::registerGame(registry, catalog);
#endif
    // An empty string means that nothing is wrong. Checking before the window opens lets a fault
    // end the program with one line on stderr.
    if (std::string fault = registry.check(*content); !fault.empty()) {
        std::cerr << rt::oneLine(fault) << "\n";
        return 1;
    }
    rt::sdl::SdlShell::Options opt;
    opt.width = cmd.width, opt.height = cmd.height, opt.fullscreen = cmd.fullscreen, opt.maxFrames = cmd.frames;
    // Declared before the platform and the app, so it is destroyed after them: the platform is
    // given its window and renderer.
    rt::sdl::SdlShell shell(opt);
    std::string error;
    if (!shell.open(error)) {
        std::cerr << error << "\n";
        return 1;
    }
    rt::sdl::SdlPlatform platform(content->dir, cmd.width, cmd.height);
    platform.attachWindow(shell.window(), shell.renderer());
    // A fresh seed for each launch, where the benchmarks' Game defaults to 1.
    rt::App app(platform, content, registry, std::random_device{}());
    app.start();
    shell.run(app);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Skips argv[0], the program's name.
    CommandLine cmd = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (cmd.outcome == CommandLine::Outcome::Bad) {
        // Bad arguments exit with 2, apart from play's 1, and go to stderr; help that was asked
        // for goes to stdout and exits with 0.
        std::cerr << "escape: " << cmd.error << "; " << CommandLine::usage() << "\n";
        return 2;
    }
    if (cmd.outcome == CommandLine::Outcome::Help) {
        std::cout << CommandLine::help();
        return 0;
    }
    return play(cmd);
}
