#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

#include "Content.h"

namespace rt {

// The text with its control characters written out (a line break as \n),
// so that names taken from content never break a message into lines.
std::string oneLine(const std::string& text);

// Every fault in content is reported as one line naming the file, the symbol
// and the field.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& what) : std::runtime_error(oneLine(what)) {}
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
