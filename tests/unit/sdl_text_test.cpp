#include <gtest/gtest.h>

#include "runtime/sdl/TextLayout.h"
#include "runtime/sdl/TextPainter.h"

namespace {

// Which texts need a CJK font: the bundled DejaVu fonts have no such glyphs.
TEST(SdlText, ChineseJapaneseAndKoreanTextsAskForACjkFont) {
    struct Case { const char* text; bool cjk; } cases[] = {
        {"Escape from eleven locked rooms", false},
        {"Ça coûte 5 € — “quoted”", false},
        {"\xE9\x80\x83\xE5\x87\xBA", true},        // 逃出
        {"Level \xE4\xB8\x80", true},              // a single ideograph among Latin letters
        {"\xE3\x81\x8B\xE3\x81\x8E", true},        // kana
        {"\xED\x95\x9C\xEA\xB8\x80", true},        // hangul
        {"\xEF\xBC\x81", true},                    // full-width exclamation mark
        {"cut short \xE9\x80", false},             // a broken tail reads as no CJK
        {"", false},
    };
    for (auto& c : cases) EXPECT_EQ(rt::sdl::TextPainter::needsCjkFont(c.text), c.cjk) << c.text;
}

}  // namespace

namespace {

using rt::sdl::TextLayout;

// The lines of a text as texts, every character 10 pixels wide.
std::vector<std::string> wrapped(const std::string& text, int width) {
    std::vector<std::string> out;
    for (auto& l : TextLayout::lines(text, width, [](char32_t) { return 10; }))
        out.push_back(text.substr(l.begin, l.end - l.begin));
    return out;
}

TEST(SdlText, LinesBreakAtBlanksThenInsideWordsTooWide) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* text;
        int width;
        Lines lines;
    } cases[] = {
        {"", 100, {}},
        {"hello world", 0, {"hello world"}},
        {"hello world", 110, {"hello world"}},
        {"hello world", 50, {"hello", "world"}},  // the blank that overflows ends the line
        {"hello world", 60, {"hello", "world"}},
        {"a b c d", 30, {"a b", "c d"}},
        {"a   b", 30, {"a", "b"}},  // blanks left at a wrap go
        {"abcdefgh", 30, {"abc", "def", "gh"}},
        {"ab abcdefgh", 30, {"ab", "abc", "def", "gh"}},
        {"one\ntwo", 0, {"one", "two"}},
        {"one\r\ntwo", 100, {"one", "two"}},
        {"x\n\ny\n", 100, {"x", "", "y", ""}},
        {"  lead", 100, {"  lead"}},
        {"\xE9\x80\x83\xE5\x87\xBA \xE9\x80\x83\xE5\x87\xBA", 20, {"\xE9\x80\x83\xE5\x87\xBA", "\xE9\x80\x83\xE5\x87\xBA"}},
        {"\xE9\x80\x83\xE5\x87\xBA\xE9\x80\x83", 10, {"\xE9\x80\x83", "\xE5\x87\xBA", "\xE9\x80\x83"}},  // never inside a character
        {"w", 5, {"w"}},  // a box narrower than one character still shows it
    };
    for (auto& c : cases) EXPECT_EQ(wrapped(c.text, c.width), c.lines) << '"' << c.text << "\" in " << c.width;
}

// Each character is measured once, however long the text and however it
// wraps: the layout's cost grows with the text and no faster.
TEST(SdlText, LayoutMeasuresEachCharacterOnce) {
    std::string text;
    for (int i = 0; text.size() < 1'000'000; ++i) text += i % 7 ? "word " : "longerwordthanthebox ";
    text += std::string(50'000, 'x');  // one word wider than the box many times over
    for (int width : {0, 40, 300}) {
        long calls = 0;
        auto lines = TextLayout::lines(text, width, [&calls](char32_t) { return ++calls, 8; });
        EXPECT_EQ(calls, static_cast<long>(text.size())) << width;
        EXPECT_EQ(lines.back().end, text.size());
    }
}

}  // namespace
