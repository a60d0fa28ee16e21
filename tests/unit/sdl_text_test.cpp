#include <gtest/gtest.h>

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
