// The storm: random player input over every screen of the game, with the
// game's invariants checked after every event.
#include <iostream>
#include <string>

#include "Storm.h"
#include "runtime/ContentLoader.h"

namespace {

constexpr const char* kUsage = "usage: storm [--seed N] [--events N] [--content FILE] [--verbose]";

// Digits only, so a sign or a space is refused. The limit of 18 digits keeps `stoll` from
// overflowing, as a long long holds every 18-digit number. On refusal `out` is left as it was.
bool wholeNumber(const std::string& s, long long& out) {
    if (s.empty() || s.size() > 18 || s.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::stoll(s);
    return true;
}

bool parse(int argc, char** argv, storm::Storm::Options& o, std::string& content) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        long long n = 0;
        // Tested before each `++i`, so an option that comes last without its value falls through
        // to the refusal instead of reading past the arguments.
        bool hasValue = i + 1 < argc;
        if (a == "--verbose") o.verbose = true;
        else if (a == "--seed" && hasValue && wholeNumber(argv[++i], n)) o.seed = static_cast<uint64_t>(n);
        else if (a == "--events" && hasValue && wholeNumber(argv[++i], n)) o.events = static_cast<long>(n);
        else if (a == "--content" && hasValue) content = argv[++i];
        else return false;
    }
    return true;
}

}  // namespace

// Exit status: 0 when every invariant held, 1 for a fault in the storm or content that does not
// load, 2 for a bad command line.
int main(int argc, char** argv) {
    storm::Storm::Options o;
    std::string content = GAME_ASSETS_DIR "/game.json";
    if (!parse(argc, argv, o, content)) {
        std::cerr << kUsage << "\n";
        return 2;
    }
    try {
        o.content = std::make_shared<const rt::Content>(rt::ContentLoader::load(content));
    } catch (const rt::ContentError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return storm::Storm(o, std::cout).run() ? 0 : 1;
}
