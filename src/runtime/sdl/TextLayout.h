#pragma once
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace rt::sdl {

// Breaks a UTF-8 text into lines that fit a box, in one pass: each character
// is measured once, so the cost grows with the text's length and no more.
// Lines break at line breaks, else at the last blank that keeps the line
// within the box (the blank is dropped), else inside a word too wide for
// the box.
class TextLayout {
public:
    struct Line {
        size_t begin = 0, end = 0;  // bytes of the text
        bool operator==(const Line&) const = default;
    };
    using Advance = std::function<int(char32_t)>;  // a character's width in pixels

    // maxWidth 0 or less: lines end only at line breaks. An empty text has no lines.
    static std::vector<Line> lines(std::string_view utf8, int maxWidth, const Advance& advance);

    // The character at `i` and the byte after it; bytes that are no UTF-8
    // read as U+FFFD one at a time.
    static char32_t decode(std::string_view s, size_t& i);
};

}  // namespace rt::sdl
