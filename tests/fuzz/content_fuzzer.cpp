// Content loading and building, fed arbitrary bytes. The input holds up to
// three files separated by NUL bytes: game.json, symbols.json, sounds.json
// (dot.svg and beep.wav exist beside them). A ContentError is the expected
// answer to broken content; anything else escaping, a crash, a hang or a
// sanitizer report is a fault.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string_view>

#include "FuzzFolder.h"
#include "runtime/App.h"
#include "runtime/ContentLoader.h"
#include "runtime/headless/HeadlessPlatform.h"

namespace {

constexpr const char* kFiles[] = {"game.json", "symbols.json", "sounds.json"};

void writeParts(std::string_view input) {
    const auto& dir = fuzzFolder();
    for (const char* name : kFiles) {
        size_t end = input.find('\0');
        writeFile(dir / name, input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
}

// Builds the content as the game would and runs it a little.
void play(std::shared_ptr<const rt::Content> content) {
    rt::headless::HeadlessPlatform platform(fuzzFolder() / "store");
    rt::ClassRegistry registry;
    rt::App app(platform, content, registry);
    app.start();
    app.advanceTo(10 * app.tickMs());
    app.tapAt({content->width / 2, content->height / 2});
    app.resize(320, 200);
    app.advanceTo(20 * app.tickMs());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    writeFile(fuzzFolder() / "dot.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>");
    writeFile(fuzzFolder() / "beep.wav", "RIFF");
    std::filesystem::create_directories(fuzzFolder() / "store");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeParts(std::string_view(reinterpret_cast<const char*>(data), size));
    std::shared_ptr<const rt::Content> content;
    try {
        content = std::make_shared<const rt::Content>(rt::ContentLoader::load(fuzzFolder() / "game.json"));
    } catch (const rt::ContentError& e) {
        std::string_view what = e.what();
        if (what.empty() || what.find('\n') != std::string_view::npos) __builtin_trap();  // one line, always
        return 0;
    }
    play(content);
    return 0;
}
