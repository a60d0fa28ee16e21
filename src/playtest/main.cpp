/*
 * Runs playtest scripts from the command line and reports the outcome as the exit code. The
 * content is loaded once and shared, while each readable script gets a Driver of its own. The code
 * is 0 when all scripts pass, 1 when a script or the content fails, and 2 for wrong arguments.
 */
#include <iostream>
#include <string>
#include <vector>

#include "Driver.h"
#include "Script.h"
#include "runtime/ContentLoader.h"

namespace {

constexpr const char* kUsage = "usage: playtest [--content FILE] [--verbose] FILE...";

struct CommandLine {
    std::string content = GAME_ASSETS_DIR "/game.json";
    bool verbose = false;
    std::vector<std::string> files;
};

// False on an unknown flag or nothing to run.
bool parse(int argc, char** argv, CommandLine& cl) {
    for (int i = 1; i < argc; ++i) {
        // A --content with no file after it falls through to the leading-dash test and is refused
        // like an unknown flag.
        std::string a = argv[i];
        if (a == "--verbose") cl.verbose = true;
        else if (a == "--content" && i + 1 < argc) cl.content = argv[++i];
        else if (a.rfind("-", 0) == 0) return false;
        else cl.files.push_back(a);
    }
    return !cl.files.empty();
}

int runAll(const CommandLine& cl, std::shared_ptr<const rt::Content> content) {
    int failed = 0;
    for (const std::string& file : cl.files) {
        auto script = playtest::Script::load(file);
        // An unreadable script counts as failed but does not stop the ones after it.
        if (!script) {
            std::cerr << file << ": cannot read the script\n";
            ++failed;
            continue;
        }
        playtest::Driver driver({content, cl.verbose}, std::cout, std::cerr);
        if (!driver.run(file, *script)) ++failed;
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine cl;
    if (!parse(argc, argv, cl)) {
        std::cerr << kUsage << "\n";
        return 2;
    }
    // An exception that escapes runAll() ends the whole run with code 1, leaving any later scripts
    // unrun.
    try {
        auto content = std::make_shared<const rt::Content>(rt::ContentLoader::load(cl.content));
        return runAll(cl, content);
    } catch (const rt::ContentError& e) {
        std::cerr << e.what() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "playtest: " << e.what() << "\n";
    }
    return 1;
}
