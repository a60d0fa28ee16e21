#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

#include "Content.h"

namespace rt {

// Every fault in content is reported as one line naming the file, the symbol
// and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ContentLoader {
public:
    // A text box on screen holds a few lines; its layout cost grows with the text.
    static constexpr size_t kMaxTextBytes = 4096;
    // Symbols holding symbols: the display tree is built and drawn recursively.
    static constexpr int kMaxSymbolDepth = 64;

    // Loads the entry file (stage, root, includes, sounds, settings) and all it
    // names; throws ContentError on the first fault.
    static Content load(const std::filesystem::path& entryFile);
};

}  // namespace rt
