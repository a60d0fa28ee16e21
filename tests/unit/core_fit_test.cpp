/*
 * Resizes a whole app through CoreHarness and checks the scale and offset the root ends up with;
 * the mode bounds are asked of ScreenFit directly. Each test has to call start() before it touches
 * root(), since the app is only created there. The root's resizeSwell chooses between filling and
 * fitting and is read when a fitting runs, so it is set before the resize.
 */
#include <gtest/gtest.h>

#include "core_harness.h"
#include "core/ScreenFit.h"

namespace {

// Fitting takes the smaller axis ratio, filling the larger, and half of what is left over becomes
// the offset. For 1280x800 over 1136x640, fitting gives 1280/1136 = 1.1268 and y = (800 - 721.13)
// / 2 = 39.437, filling gives 800/640 = 1.25 and x = (1280 - 1420) / 2 = -70.
struct FitCase {
    int w, h;
    bool fill;
    const char* mode;
    double scale, x, y;
};

// The worked values, and the mode edge at an aspect of exactly 1.4.
const FitCase kFits[] = {
    {2048, 1536, true, "IPA", 2, 0, 0},
    {2048, 1536, false, "IPA", 2, 0, 0},
    {1920, 1080, false, "IPO", 1.6875, 1.5, 0},
    {1920, 1080, true, "IPO", 1.6901, 0, -0.845},
    {1280, 800, false, "IPO", 1.1268, 0, 39.437},
    {1280, 800, true, "IPO", 1.25, -70, 0},
    {1400, 1000, false, "IPO", 1.2324, 0, 105.634},
    {13999, 10000, false, "IPA", 13.0208, 332.833, 0},
};

TEST(CoreFit, StageResizeFitsTheRootAsTheWorkedValues) {
    CoreHarness h;
    h.start();
    for (const FitCase& c : kFits) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.fill ? " fill" : " fit"));
        h.root().resizeSwell = c.fill;
        h.app->resize(c.w, c.h);
        EXPECT_EQ(h.root().cur_os, c.mode);
        EXPECT_NEAR(h.root().scaleX, c.scale, 1e-4);
        EXPECT_EQ(h.root().scaleY, h.root().scaleX);
        EXPECT_NEAR(h.root().x, c.x, 1e-3);
        EXPECT_NEAR(h.root().y, c.y, 1e-3);
    }
}

// Both ends of the middle band belong to it: 1.4 and 1.6 still give 32.
TEST(CoreFit, ModeByAspect) {
    EXPECT_EQ(game::ScreenFit::modeOf(1.3999), 43);
    EXPECT_EQ(game::ScreenFit::modeOf(1.4), 32);
    EXPECT_EQ(game::ScreenFit::modeOf(1.6), 32);
    EXPECT_EQ(game::ScreenFit::modeOf(1.6001), 169);
}

TEST(CoreFit, ZeroSizedResizeKeepsTheLastFitting) {
    CoreHarness h;
    h.start();
    h.app->resize(2048, 1536);
    for (auto [w, hh] : {std::pair{0, 1536}, std::pair{2048, 0}, std::pair{0, 0}}) {
        h.app->resize(w, hh);
        EXPECT_EQ(h.root().cur_os, "IPA");
        EXPECT_DOUBLE_EQ(h.root().scaleX, 2);
        EXPECT_DOUBLE_EQ(h.root().x, 0);
        EXPECT_DOUBLE_EQ(h.root().y, 0);
    }
}

TEST(CoreFit, SmallDeviceSwitchesEffectsOffForGood) {
    CoreHarness h(960, 640);
    h.platform.deviceFacts().fullScreenWidth = 960;
    h.start();
    EXPECT_FALSE(h.root().allowEffect);
    h.platform.deviceFacts().fullScreenWidth = 2048;
    h.app->resize(2048, 1536);
    EXPECT_FALSE(h.root().allowEffect);

    CoreHarness big;
    big.start();
    EXPECT_TRUE(big.root().allowEffect);
}

TEST(CoreFit, TitleFillsAgainAfterALevelFitted) {
    CoreHarness h(1280, 800);
    h.start();
    h.enterLevel(1);
    h.root().resizeSwell = false;  // as the bar does when it is shown
    // Changing the flag moves nothing by itself; the fitting has to run again.
    h.root().onResize();
    EXPECT_NEAR(h.root().scaleX, 1.1268, 1e-4);
    h.app->key(rt::Key::Back);
    ASSERT_EQ(h.frame(), 2);
    EXPECT_TRUE(h.root().resizeSwell);
    EXPECT_DOUBLE_EQ(h.root().scaleX, 1.25);
    EXPECT_DOUBLE_EQ(h.root().x, -70);
}

}  // namespace
