/*
 * Covers two kinds of memory. The root's data and the level fields last for one run and are
 * cleared by Play again, while the progress store lives on disk and is only read through checks.
 * Broken stored values are put there with preset or set, then read by readTable and readLevelOk or
 * carried through nextlevel and the results screen.
 */
#include <gtest/gtest.h>

#include "core_harness.h"
#include "core/ProgressStore.h"
#include "levels/level2/Level2Fields.h"
#include "levels/level3/Level3Fields.h"
#include "levels/level9/Level9Fields.h"

namespace {
using nlohmann::json;

TEST(CoreStore, PerRunStoreAndLevelFieldsLastUntilANewRun) {
    CoreHarness h;
    h.start();
    // The codes drawn for the first run, kept to compare with those of the next.
    const json first = h.root().namedFields();
    // The fields are fetched again at each use, so no reference is held across the new run that
    // resets them.
    auto l2 = [&]() -> auto& { return h.root().run<game::level2::Level2Fields>(); };
    auto l9 = [&]() -> auto& { return h.root().run<game::level9::Level9Fields>(); };
    h.enterLevel(2);
    h.root().setData("g0.rooms.r1.open", true);
    l2().g2_j1 = 1;
    l9().g9_fish_str = "a12";

    auto kept = [&] {
        EXPECT_EQ(h.root().data["g0.rooms.r1.open"], true);
        EXPECT_EQ(l2().g2_j1, 1);
        EXPECT_EQ(l9().g9_fish_str, "a12");
        EXPECT_EQ(h.root().namedFields()["g2_p1"], first["g2_p1"]);
    };
    h.enterLevel(3);  // a level start
    kept();
    h.app->key(rt::Key::Back);  // back to the title
    ASSERT_EQ(h.frame(), 2);
    kept();
    h.app->tap(h.child("startbtn"));  // the level list
    ASSERT_EQ(h.frame(), 3);
    kept();

    h.root().goToFrame(80);
    h.app->tap(h.child("playagain"));
    EXPECT_EQ(h.frame(), 2);  // straight to the title
    EXPECT_EQ(h.root().is_passok, 1);
    EXPECT_TRUE(h.root().data.empty());
    EXPECT_EQ(l2().g2_j1, 0);
    EXPECT_EQ(l9().g9_fish_str, "a");
    // Twenty fresh codes all equal to the last run's would be a reused draw.
    EXPECT_NE(h.root().namedFields(), first);
    json codes = h.root().namedFields();
    // The ranges differ by code: these three run from 1 to 8, the digits of g3_p1 and g9_box_p3
    // from 1 to 9.
    for (const char* k : {"g2_p1", "g5_p4", "g10_box_p2"}) EXPECT_TRUE(codes[k] >= 1 && codes[k] <= 8) << k;
    for (int v : h.root().run<game::level3::Level3Fields>().g3_p1) EXPECT_TRUE(v >= 1 && v <= 9);
    EXPECT_TRUE(codes["g9_box_p3"] >= 1 && codes["g9_box_p3"] <= 9);
}

// getData stores the default on the first read and ignores the default of later ones. It returns a
// reference to the stored value, so changing code[0] is seen by the next reader.
TEST(CoreStore, FirstReaderFixesTheValueAndGetsTheStoredList) {
    CoreHarness h;
    h.start();
    json& code = h.root().getData("g4.rooms.r4_zu.number", json{3, 1, 4});
    EXPECT_EQ(h.root().getData("g4.rooms.r4_zu.number", json{9, 9, 9}), json({3, 1, 4}));
    code[0] = 7;  // the same list, not a copy
    EXPECT_EQ(h.root().getData("g4.rooms.r4_zu.number", json()), json({7, 1, 4}));
    // setData replaces the value whatever its type, here a list by a number.
    h.root().setData("g4.rooms.r4_zu.number", 5);
    EXPECT_EQ(h.root().getData("g4.rooms.r4_zu.number", 0), 5);
}

TEST(CoreStore, ReadsOfTheProgressStoreAreChecked) {
    struct Case {
        json stored;
        game::ScoreTable expected;
    };
    // A bad entry becomes 0 and the others keep their places: 3.0 counts as the whole number 3,
    // but 2.5 and 1e12 do not count. Values may go up to 999999999 either way, entries past the
    // eleventh are dropped, and anything but a list gives an empty table.
    const Case cases[] = {
        {json{5, 6}, {5, 6}},
        {json{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {json{"a", 2.5, nullptr, 3.0, json::array(), 4, 1e12}, {0, 0, 0, 3, 0, 4, 0}},
        {json{-2147483648LL, 2147483647, -999999999, 1000000000, -1000000000}, {0, 0, -999999999, 0, 0}},
        {json("lots"), {}},
        {json::object(), {}},
    };
    CoreHarness h;
    h.start();
    rt::LocalStore& s = h.root().solc();
    for (const Case& c : cases) {
        s.set("lv_scores", c.stored);
        EXPECT_EQ(game::readTable(s, "lv_scores"), c.expected) << c.stored.dump();
    }
    // A mark above 12 is read as 12. Negative numbers and anything that is not a whole number read
    // as if no mark were stored.
    const std::pair<json, std::optional<int>> marks[] = {
        {4, 4}, {0, 0}, {12, 12}, {13, 12}, {2147483647, 12}, {-1, std::nullopt}, {-2147483648LL, std::nullopt},
        {"3", std::nullopt}, {2.5, std::nullopt}, {true, std::nullopt}, {json{1}, std::nullopt}};
    for (auto& [stored, expected] : marks) {
        s.set("level_ok", stored);
        EXPECT_EQ(game::readLevelOk(s), expected) << stored.dump();
    }
    s.remove("level_ok");
    EXPECT_EQ(game::readLevelOk(s), std::nullopt);
}

// The short score list is filled up to eleven with "x" read as 0, so the results add 10 + 50. The
// mark "7" is text and counts as absent, which makes the finished level write 1.
TEST(CoreStore, BrokenTablesNeitherCrashTheResultsNorTheTransition) {
    CoreHarness h;
    h.preset({{"lv_scores", {10, "x"}}, {"lv_usedtimes", "none"}, {"level_ok", "7"}});
    h.start();
    h.enterLevel(9);
    h.root().scr = 50;
    h.root().nextlevel();
    json disk = h.onDisk();
    EXPECT_EQ(disk["lv_scores"], json(std::vector<int>{10, 0, 0, 0, 0, 0, 0, 0, 0, 50, 0}));
    EXPECT_EQ(disk["lv_usedtimes"].size(), 11u);
    EXPECT_EQ(disk["level_ok"], 1);
    // Lets the transition end first, so that it cannot move the root off the results screen.
    h.wait(2500);
    h.root().goToFrame(80);
    EXPECT_EQ(h.root().childAs<rt::TextField>("score")->text, "60");
}

// Adding 1 to the largest int would overflow. That mark reads as 12, above the 11 that level 0
// counts as, so nothing is added and the stored number stays. A stored 11 equals the finished
// level and rises to 12.
TEST(CoreStore, HandEditedMarksFinishALevelWithoutOverflow) {
    const std::pair<json, json> cases[] = {{2147483647, 2147483647}, {-2147483648LL, 1}, {-1, 1}, {12, 12}, {11, 12}};
    for (auto& [stored, after] : cases) {
        SCOPED_TRACE(stored.dump());
        CoreHarness h;
        h.preset({{"level_ok", stored}});
        h.start();
        h.enterLevel(0);  // counts as 11
        h.root().nextlevel();
        EXPECT_EQ(h.onDisk()["level_ok"], after);
    }
}

// The title writes each missing table as eleven zeros and handles the two tables apart, so
// presetting one still creates the other. It does not create level_ok.
TEST(CoreStore, TitleCreatesMissingTablesAndKeepsStoredOnes) {
    CoreHarness fresh;
    fresh.start();
    ASSERT_EQ(fresh.frame(), 2);
    json zeros = json(std::vector<int>(11, 0));
    EXPECT_EQ(fresh.onDisk()["lv_scores"], zeros);
    EXPECT_EQ(fresh.onDisk()["lv_usedtimes"], zeros);
    EXPECT_FALSE(fresh.onDisk().contains("level_ok"));

    CoreHarness kept;
    json scores = {0, 9, 8, 7, 0, 0, 0, 0, 0, 0, 0};
    kept.preset({{"lv_scores", scores}});
    kept.start();
    EXPECT_EQ(kept.onDisk()["lv_scores"], scores);
    EXPECT_EQ(kept.onDisk()["lv_usedtimes"], zeros);
}

}  // namespace
