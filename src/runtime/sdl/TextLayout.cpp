#include "TextLayout.h"

namespace rt::sdl {

namespace {
constexpr size_t kNone = static_cast<size_t>(-1);
}

char32_t TextLayout::decode(std::string_view s, size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = len == 1 ? b : b & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        auto c = static_cast<unsigned char>(s[i + k]);
        if ((c >> 6) != 0x2) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += len;
    return cp;
}

std::vector<TextLayout::Line> TextLayout::lines(std::string_view s, int maxWidth, const Advance& advance) {
    std::vector<Line> out;
    if (s.empty()) return out;
    size_t start = 0;      // the line's first byte
    size_t blank = kNone;  // the line's last blank
    long width = 0;        // of the line so far
    long afterBlank = 0;   // of the part after that blank
    // A wrapped line leaves its trailing blanks; each byte is looked at once more at most.
    auto wrap = [&](size_t end) {
        while (end > start && s[end - 1] == ' ') --end;
        out.push_back({start, end});
    };
    for (size_t i = 0; i < s.size();) {
        size_t at = i;
        char32_t c = decode(s, i);
        if (c == '\n') {
            out.push_back({start, at > start && s[at - 1] == '\r' ? at - 1 : at});
            start = i, blank = kNone, width = afterBlank = 0;
            continue;
        }
        long w = advance(c);
        if (maxWidth > 0 && width + w > maxWidth && at > start) {
            if (c == ' ') {  // the blank that overflows ends the line itself
                wrap(at);
                start = i, blank = kNone, width = afterBlank = 0;
                continue;
            }
            if (blank != kNone) {
                wrap(blank);
                start = blank + 1, width = afterBlank;
            } else {  // one word wider than the box
                out.push_back({start, at});
                start = at, width = 0;
            }
            blank = kNone, afterBlank = width;
        }
        width += w;
        if (c == ' ') blank = at, afterBlank = 0;
        else afterBlank += w;
    }
    out.push_back({start, s.size()});
    return out;
}

}  // namespace rt::sdl
