/*
 * Measures the bonus of a find from the time since the previous one, and checks the sums on the
 * results screen. sendScore adds the bonus to scr and moves lastTime to now, so two calls with a
 * wait between them measure one interval. Stored tables are preset before the start, so that the
 * title finds them and keeps them.
 */
#include <gtest/gtest.h>

#include "core_harness.h"

namespace {

// Each find is made s seconds (and a fraction) after the previous one.
TEST(CoreScore, FindBonusAtTheEdgesOfItsRanges) {
    // Up to 120 seconds each second costs 10, from 121 on it costs 30, and there is no floor: 334
    // gives 10000 - 10020 = -20. The flat 10000 still holds at 10, while 0 seconds earn nothing.
    const std::pair<int, int> cases[] = {{0, 0},           {10, 10000},       {11, 10000 - 110}, {120, 10000 - 1200},
                                         {121, 10000 - 3630}, {333, 10},       {334, -20}};
    CoreHarness h;
    h.start();
    h.enterLevel(1);
    for (auto [s, bonus] : cases) {
        SCOPED_TRACE("s = " + std::to_string(s));
        h.root().sendScore();  // sets the find clock
        h.root().scr = 0;
        // The 999 ms show that seconds are cut, not rounded: 10999 ms still count as 10.
        h.wait(s * 1000.0 + 999);
        h.root().sendScore();
        EXPECT_EQ(h.root().scr, bonus);
        EXPECT_EQ(h.root().lastTime, static_cast<int64_t>(h.app->now()));
    }
}

TEST(CoreScore, FirstFindOfARunCountsFromTheAppStart) {
    CoreHarness h;
    h.start();
    h.wait(400000);
    h.enterLevel(2);
    h.root().sendScore();
    // 400 seconds cost 12000, so the first find scores -2000; entering the level did not move the
    // clock.
    EXPECT_EQ(h.root().scr, 10000 - 30 * 400);

    // Play again starts a new run: the find clock goes back to the app's start.
    h.root().goToFrame(80);
    h.wait(500);
    h.app->tap(h.child("playagain"));
    ASSERT_EQ(h.frame(), 2);
    EXPECT_EQ(h.root().lastTime, 0);
    h.enterLevel(2);
    h.root().sendScore();
    EXPECT_EQ(h.root().scr, 10000 - 30 * 400);
}

TEST(CoreScore, ResultsShowTheStoredSums) {
    struct Case {
        std::vector<int> scores, times;
        const char* score;
        const char* time;
    };
    // 700 + 25 seconds are 725, which is 12 * 60 + 5. A negative sum is shown as it is.
    const Case cases[] = {
        {{0, 500, 225}, {0, 700, 25}, "725", "12 Min 5 Sec "},
        {{0, 10}, {0, 59}, "10", "0 Min 59 Sec "},
        {{0, 100, -250}, {0, 0, 60}, "-150", "1 Min 0 Sec "},
    };
    for (const Case& c : cases) {
        CoreHarness h;
        h.preset({{"lv_scores", c.scores}, {"lv_usedtimes", c.times}});
        h.start();
        h.root().goToFrame(80);
        auto* score = h.root().childAs<rt::TextField>("score");
        auto* time = h.root().childAs<rt::TextField>("usedtime");
        ASSERT_TRUE(score && time);
        EXPECT_EQ(score->text, c.score);
        EXPECT_EQ(time->text, c.time);
        EXPECT_TRUE(h.root().resizeSwell);
        EXPECT_FALSE(h.root().playing());
    }
}

}  // namespace
