// Level 7: each clue read from the content as a player reads it (where its
// marks stand, which glyph or step they draw) against the puzzle it opens,
// and the turning buttons' rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "level_harness.h"
#include "levels/level7/g7_r4_yyy.h"

namespace {

using game::level7::g7_r4_yyy;

const rt::Content& content() { return *gameContent(); }

const rt::Symbol& ofClass(const std::string& cls) {
    for (const auto& [name, s] : content().symbols)
        if (s.cls == cls) return s;
    throw std::runtime_error("no symbol of class " + cls);
}

const rt::Placement& placed(const rt::Symbol& s, const std::string& name) {
    for (const rt::Placement& p : s.children)
        if (p.name == name) return p;
    throw std::runtime_error("no " + name + " in " + s.name);
}

const rt::Symbol& inside(const rt::Symbol& s, const std::string& name) {
    return content().symbols.at(placed(s, name).symbol);
}

// What a picture shows, by its file: "art/level7/fbtn_snake.svg" shows "snake".
std::string drawn(const rt::Placement& p) {
    std::string f = p.art.substr(p.art.rfind('/') + 1);
    f = f.substr(0, f.rfind('.'));
    return f.substr(f.find('_') + 1);
}

std::string drawnOnFrame(const rt::Symbol& s, int frame) {
    for (const rt::Placement& p : s.children)
        if (p.kind == rt::PlacementKind::Art && p.spans(frame)) return drawn(p);
    return "";
}

double xOf(const rt::Placement& p) { return p.base.x.value_or(0); }
double yOf(const rt::Placement& p) { return p.base.y.value_or(0); }

// Where each of the named objects stands among the others: its column and row.
std::map<std::string, std::pair<int, int>> grid(const rt::Symbol& s, const std::vector<std::string>& names) {
    std::set<double> xs, ys;
    for (const auto& n : names) xs.insert(xOf(placed(s, n))), ys.insert(yOf(placed(s, n)));
    std::map<std::string, std::pair<int, int>> at;
    for (const auto& n : names)
        at[n] = {static_cast<int>(std::distance(xs.begin(), xs.find(xOf(placed(s, n))))),
                 static_cast<int>(std::distance(ys.begin(), ys.find(yOf(placed(s, n)))))};
    return at;
}

std::vector<std::string> numberedNames(const std::string& prefix, int last) {
    std::vector<std::string> out;
    for (int k = 1; k <= last; ++k) out.push_back(prefix + std::to_string(k));
    return out;
}

TEST(Level7Clues, EachLampStandsWhereItsTabletButtonStandsAndLightsWithItsGlyph) {
    const rt::Symbol& lamps = ofClass("g7_r4_lazu");
    const rt::Symbol& buttons = inside(inside(ofClass("g7_r1_xiezi"), "panel"), "inner");
    std::vector<std::string> names = numberedNames("b", 9);
    auto lampAt = grid(lamps, names), buttonAt = grid(buttons, names);
    std::set<std::string> glyphs;
    for (const std::string& b : names) {
        EXPECT_EQ(lampAt[b], buttonAt[b]) << b;
        const rt::Symbol& lit = inside(inside(lamps, b), "lit");
        ASSERT_EQ(lit.labels.size(), 1u) << b;
        const std::string& glyph = lit.labels.begin()->first;
        glyphs.insert(glyph);
        EXPECT_NO_THROW(placed(inside(buttons, b), glyph)) << b << " carries no " << glyph;
        EXPECT_EQ(drawnOnFrame(inside(lamps, b), 1), glyph) << b;
    }
    EXPECT_EQ(glyphs.size(), 9u);  // no two lamps alike
}

TEST(Level7Clues, TheDialStepsCountTheOrderThreeADial) {
    const rt::Symbol& lamps = ofClass("g7_r4_lazu");
    for (int n = 1; n <= 3; ++n) {
        const rt::Symbol& dial = inside(lamps, "btn_" + std::to_string(n));
        ASSERT_EQ(dial.frames, 4);
        EXPECT_EQ(drawnOnFrame(dial, 1), "rest" + std::to_string(n));
        // Frame f lights step (n - 1) * 3 + f - 1: the lamp of order entry (n - 1) * 3 + (f - 2) blinks.
        for (int f = 2; f <= 4; ++f) EXPECT_EQ(drawnOnFrame(dial, f), "step" + std::to_string((n - 1) * 3 + f - 1));
    }
}

TEST(Level7Clues, TheShaftMarksReadLeftToRightDrawTheGlyphsOfTheFiveButtons) {
    const rt::Symbol& wall = ofClass("g7_r4_y");
    const rt::Symbol& panel = ofClass("g7_r1_xiezi_top");
    double lastX = -1;
    for (const std::string& mark : numberedNames("b", 5)) {
        EXPECT_GT(xOf(placed(wall, mark)), lastX) << mark;  // the i-th mark stands i-th from the left
        lastX = xOf(placed(wall, mark));
        const rt::Symbol& marks = inside(wall, mark);
        ASSERT_EQ(marks.frames, 5);
        // Frame k draws the glyph of button k.
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(drawnOnFrame(marks, k), drawnOnFrame(inside(panel, "btn_" + std::to_string(k)), 1))
                << mark << " frame " << k;
    }
}

TEST(Level7Clues, EachStepMarkStandsOverThePictureOfItsStoneButton) {
    const rt::Symbol& clue = ofClass("g7_r4_bt");
    const rt::Symbol& stones = ofClass("g7_r3_stone");
    for (int j = 1; j <= 4; ++j) {
        const rt::Placement& mark = placed(clue, "n" + std::to_string(j));
        const rt::Placement& button = placed(stones, "btn_" + std::to_string(j));
        EXPECT_EQ(xOf(mark), xOf(button)) << j;
        // The picture under the mark is the button of the same glyph.
        std::string under;
        for (const rt::Placement& p : clue.children) {
            if (p.kind != rt::PlacementKind::Art || p.art.find("btpic_") == std::string::npos) continue;
            if (std::abs(xOf(p) + p.width / 2 - xOf(mark)) < 1) under = drawn(p);
        }
        EXPECT_EQ(under, drawnOnFrame(content().symbols.at(button.symbol), 1)) << j;
        // Frame p of a mark shows step p.
        const rt::Symbol& steps = content().symbols.at(mark.symbol);
        for (int p = 1; p <= 4; ++p) EXPECT_EQ(drawnOnFrame(steps, p), std::to_string(p));
    }
}

TEST(Level7Turning, AnglesKeepWithinAHalfTurnEitherWay) {
    const std::pair<int, int> cases[] = {{0, 0},     {180, 180},  {-180, -180}, {189, -171}, {-189, 171},
                                         {360, 0},   {405, 45},   {-405, -45},  {270, -90},  {-270, 90}};
    for (auto [in, out] : cases) EXPECT_EQ(g7_r4_yyy::normalised(in), out) << in;
}

TEST(Level7Turning, HomeIsExactAndTheRightButtonCountsAtEitherHalfTurn) {
    using A = std::map<std::string, int>;
    const std::pair<A, bool> cases[] = {
        {{{"btn_left", 0}, {"btn_top", 90}, {"btn_right", 180}, {"btn_bottom", -90}}, true},
        {{{"btn_left", 0}, {"btn_top", 90}, {"btn_right", -180}, {"btn_bottom", -90}}, true},
        {{{"btn_left", 0}, {"btn_top", 90}, {"btn_right", 171}, {"btn_bottom", -90}}, false},
        {{{"btn_left", 0}, {"btn_top", -90}, {"btn_right", 180}, {"btn_bottom", -90}}, false},
        {{{"btn_left", 360}, {"btn_top", 90}, {"btn_right", 180}, {"btn_bottom", -90}}, false},
        {{{"btn_left", 0}, {"btn_top", 90}, {"btn_right", 180}}, false},
    };
    for (const auto& [angles, home] : cases) EXPECT_EQ(g7_r4_yyy::home(angles), home);
}

// Right first (it turns the top and the bottom), then top, then left, the bottom last.
TEST(Level7Turning, EveryStartInWholeEighthsIsSolvedByTheTurnsTheButtonsMake) {
    const std::vector<std::pair<std::string, int>> plan = {
        {"btn_right", 180}, {"btn_top", 90}, {"btn_left", 0}, {"btn_bottom", -90}};
    for (int start = 0; start < 8 * 8 * 8 * 8; ++start) {
        std::map<std::string, int> a;
        int s = start;
        for (const char* b : g7_r4_yyy::kButtons) a[b] = g7_r4_yyy::normalised(45 * (s % 8)), s /= 8;
        for (const auto& [button, home] : plan)
            for (int taps = 0; taps < 8 && g7_r4_yyy::normalised(a[button]) != g7_r4_yyy::normalised(home); ++taps)
                for (const std::string& turned : g7_r4_yyy::turnedBy(button))
                    a[turned] = g7_r4_yyy::normalised(a[turned] + g7_r4_yyy::kTurn);
        EXPECT_TRUE(g7_r4_yyy::home(a)) << "start " << start;
    }
}

TEST(Level7Turning, TheAuthoredAnglesAreWholeEighthsAndNoneAtHome) {
    const rt::Symbol& view = ofClass("g7_r4_yyy");
    const std::map<std::string, int> home = {{"btn_left", 0}, {"btn_top", 90}, {"btn_right", 180}, {"btn_bottom", -90}};
    for (const char* b : g7_r4_yyy::kButtons) {
        double r = placed(view, b).base.rotation.value_or(0);
        EXPECT_EQ(std::fmod(r, 45.0), 0.0) << b;
        EXPECT_NE(g7_r4_yyy::normalised(static_cast<int>(r)), home.at(b)) << b;
    }
}

// The game on level 7's frame, its views reached by their labels.
class Level7App : public LevelHarness {
public:
    Level7App() : LevelHarness(16, "mg7") {}
    game::View* view(const std::string& label) {
        scene()->gotoAndStop(label);
        std::string cls = "g7_" + label;
        std::replace(cls.begin(), cls.end(), '-', '_');
        return scene()->childAs<game::View>(cls);
    }
    void placed(const std::string& item) { bar()->item(item)->puton = true; }
    int sounds(const std::string& cls) {
        int n = 0;
        for (auto& p : platform.recording().plays()) n += p.cls == cls;
        return n;
    }
};

TEST(Level7Snake, ACodeOfZerosOpensTheLockAsSoonAsItIsSeen) {
    Level7App g;
    g.root()->setData("g7.rooms.r3_gui.nums", nlohmann::json::array({0, 0, 0, 0}));
    game::View* snake = g.view("r1-snake");
    ASSERT_NE(snake, nullptr);
    EXPECT_EQ(snake->state(), "open");
    EXPECT_EQ(g.sounds("bgm_ok"), 1);
    EXPECT_EQ(g.root()->getData("g7.rooms.r1_snake.solved", false), true);
}

// A code matched just before the player quits to the title: the delayed
// opening belongs to that run and never reaches the next one.
TEST(Level7Snake, AnOpeningPendingWhenTheRunEndsDoesNotSolveTheNextRun) {
    Level7App g;
    g.root()->setData("g7.rooms.r3_gui.nums", nlohmann::json::array({0, 0, 0, 1}));
    game::View* snake = g.view("r1-snake");
    ASSERT_NE(snake, nullptr);
    g.press("area");
    g.press("n4");
    ASSERT_EQ(g.root()->getData("g7.r1_snake.nums.n4", ""), "1");
    ASSERT_EQ(snake->state(), "wait");  // the lock opens a moment after the match
    g.root()->init_v();
    g.root()->goToFrame(2);
    g.ticks(30);
    EXPECT_EQ(g.root()->getData("g7.rooms.r1_snake.solved", false), false);
    EXPECT_EQ(g.sounds("bgm_ok"), 0);
}

// The hatch torn down in the middle of the tongs' animation, with its room or
// with the whole level, or with the app itself: the ball is handed over once
// to a bar still there, and nothing reaches what is gone (the sanitizers see it).
TEST(Level7Hatch, TornDownMidwayTheHatchHandsTheBallOverOnceAndSafely) {
    enum class Leave { Room, Level, App };
    for (Leave how : {Leave::Room, Leave::Level, Leave::App}) {
        Level7App g;
        g.placed("g7_key1");
        g.hold("g7_longplier");
        game::View* hatch = g.view("r3-grounddoor");
        ASSERT_NE(hatch, nullptr);
        g.app->tap(hatch);  // the key is in: any tap opens the hatch
        ASSERT_EQ(hatch->state(), "open");
        g.app->tap(hatch->child("g7_ball"));
        ASSERT_EQ(hatch->state(), "take");
        g.ticks(10);
        ASSERT_EQ(g.bar()->item("g7_ball")->finds, 0);
        if (how == Leave::Room) {
            g.scene()->gotoAndStop("r3");
            EXPECT_EQ(g.bar()->item("g7_ball")->finds, 1);
            EXPECT_EQ(g.bar()->item("g7_ball")->itembar_i, 1);
            g.ticks(60);
            EXPECT_EQ(g.root()->myArray[1], 0);  // handed over once
        } else if (how == Leave::Level) {
            g.root()->goToFrame(3);
            g.ticks(60);
        } else {
            g.app.reset();
        }
    }
}

}  // namespace
