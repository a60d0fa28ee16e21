// Level 9's clues, read from the content as a player sees them: by the marks
// and the positions drawn, mapped onto the puzzle each one solves.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "levels/level9/g9_mc_eyeblockon.h"
#include "levels/level9/g9_mc_fishmv.h"
#include "levels/level9/g9_r2wallfish.h"
#include "levels/level9/g9_r3wy.h"
#include "levels/level9/g9_r3yp_yy.h"

namespace {

using nlohmann::json;

// Parses the scene's JSON on the first call and keeps it for the whole run, so references into it
// stay valid across tests. A missing "symbols" key makes at() throw and fails the calling test.
const json& symbols() {
    static const json s = [] {
        std::ifstream in(ASSETS_DIR "/symbols/scene9.json");
        return json::parse(in).at("symbols");
    }();
    return s;
}

// A child without "frames" is on every frame, a number means that one frame, and a pair is a range
// with both ends included: [2, 5] holds 2 and 5 but not 6.
bool onFrame(const json& child, int frame) {
    if (!child.contains("frames")) return true;
    const json& f = child["frames"];
    if (f.is_number()) return f.get<int>() == frame;
    return f[0].get<int>() <= frame && frame <= f[1].get<int>();
}

// The art files a symbol draws on a frame, its own and those of the symbols it places, in any depth.
std::vector<std::string> artOf(const std::string& sym, int frame = 1) {
    std::vector<std::string> out;
    for (const json& c : symbols().at(sym).at("children")) {
        if (!onFrame(c, frame)) continue;
        if (c.contains("art")) out.push_back(c["art"]);
        // Nested symbols are always read at their frame 1, whatever frame was asked of the outer
        // one.
        if (c.contains("symbol"))
            for (const std::string& a : artOf(c["symbol"])) out.push_back(a);
    }
    return out;
}

bool draws(const std::string& sym, const std::string& file, int frame = 1) {
    auto all = artOf(sym, frame);
    return std::find(all.begin(), all.end(), file) != all.end();
}

// The pictures of one scene label whose art file starts with `prefix`, left to right.
std::vector<std::string> clueLeftToRight(const std::string& label, const std::string& prefix) {
    const json& scene = symbols().at("gameScene9");
    // The label gives a frame number, and only children present on that frame count as clues.
    int frame = scene.at("labels").at(label);
    std::vector<std::pair<double, std::string>> found;
    for (const json& c : scene.at("children")) {
        if (!onFrame(c, frame) || !c.contains("art")) continue;
        std::string file = c["art"];
        if (file.rfind(prefix, 0) == 0) found.emplace_back(c.value("x", 0.0), file);
    }
    // Pairs sort by x first, so reading order comes from the drawn position and not from the order
    // in the JSON. A child without x counts as 0, and equal x falls back to the file name.
    std::sort(found.begin(), found.end());
    std::vector<std::string> files;
    for (auto& [x, file] : found) files.push_back(file);
    return files;
}

// The digit the view's placed press part adds, for the part that draws `file`.
std::string digitOfPartDrawing(const std::string& view, const std::string& file, char (*digitOf)(const std::string&)) {
    // Collects one digit per matching part, so the length of the result is also the number of
    // matches: empty when no part draws the file, two characters when two do. Callers check for
    // length 1 before using the digit.
    std::string digits;
    for (const json& c : symbols().at(view).at("children")) {
        if (!c.contains("symbol") || !draws(c["symbol"], file)) continue;
        digits += digitOf(symbols().at(c["symbol"].get<std::string>()).value("class", ""));
    }
    return digits;
}

TEST(Level9Clues, MarksOnTheFirstPictureSpellTheButtonsOrder) {
    auto marks = clueLeftToRight("r1z1", "art/level9/mark_");
    ASSERT_EQ(marks.size(), 5u);
    std::string order;
    for (const std::string& m : marks) {
        std::string d = digitOfPartDrawing("g9_r3wy", m, game::level9::g9_r3yp_yy::digitOf);
        // A mark on no button, or on two, would make the clue ambiguous, so the test stops here
        // before building an order from it.
        ASSERT_EQ(d.size(), 1u) << m << " is on " << d.size() << " buttons";
        order += d;
    }
    EXPECT_EQ(order, game::level9::g9_r3wy::kAnswer);
}

TEST(Level9Clues, FishOnTheSecondPictureSpellTheFishOrder) {
    auto fish = clueLeftToRight("r1z2", "art/level9/fish_");
    ASSERT_EQ(fish.size(), 5u);
    std::string order;
    for (const std::string& f : fish) {
        std::string d = digitOfPartDrawing("g9_r2wallfish", f, game::level9::g9_mc_fishmv::digitOf);
        ASSERT_EQ(d.size(), 1u) << f << " swims " << d.size() << " times on the wall";
        order += d;
    }
    EXPECT_EQ(order, game::level9::g9_r2wallfish::kAnswer);
}

TEST(Level9Clues, EachPlacedFishAddsItsOwnNumber) {
    int placed = 0;
    for (const json& c : symbols().at("g9_r2wallfish").at("children")) {
        std::string name = c.value("name", "");
        // Only names such as "fish3" pass: the prefix plus one character. That last character is
        // then compared with the digit derived from the symbol's class.
        if (name.size() != 5 || name.rfind("fish", 0) != 0) continue;
        std::string cls = symbols().at(c["symbol"].get<std::string>()).value("class", "");
        EXPECT_EQ(game::level9::g9_mc_fishmv::digitOf(cls), name.back()) << name << " is " << cls;
        ++placed;
    }
    // Without this count the test would pass even if no child matched the name filter.
    EXPECT_EQ(placed, 5);
}

TEST(Level9Clues, CardInTheDeskShowsTheDialFacesThatOpenTheEye) {
    auto faces = clueLeftToRight("r2gui", "art/level9/dial_");
    ASSERT_EQ(faces.size(), 3u);
    const json& dial = symbols().at("l9_dial");
    std::vector<int> frames;
    for (const std::string& face : faces) {
        int at = 0;
        // Here 0 means no match so far, a positive value is the single matching frame, and -1
        // means several. Matches on frames 2 and 5 give 2, then -1, and a third match keeps it at
        // -1, so the check below rejects both none and many.
        for (int f = 1; f <= dial.value("frames", 1); ++f)
            if (draws("l9_dial", face, f)) at = at ? -1 : f;
        ASSERT_GT(at, 0) << face << " is not exactly one face of the dial";
        frames.push_back(at);
    }
    auto want = game::level9::g9_mc_eyeblockon::kDials;
    // Compares as sequences, so the card's faces must match the dials in left to right order as
    // well as in value.
    EXPECT_EQ(frames, std::vector<int>(want.begin(), want.end()));
}

}  // namespace
