#include <gtest/gtest.h>

#include "core/ScreenFit.h"

namespace {

// The screens that fill show the middle of the 1136-wide design area in mode
// "IPA"; everything else shows it from its left edge. Scale and place keep
// the worked values either way.
TEST(ScreenFitWindow, FillInIpaShowsTheMiddle) {
    struct Case { double w, h; bool fill; double windowX, scale, x; } cases[] = {
        {2048, 1536, true, 56, 2, 0},
        {2048, 1536, false, 0, 2, 0},
        {1920, 1080, true, 0, 1.6901, 0},
        {1280, 800, false, 0, 1.1268, 0},
    };
    for (auto& c : cases) {
        game::ScreenFit f = game::ScreenFit::compute(c.w, c.h, c.fill);
        EXPECT_EQ(f.windowX, c.windowX) << c.w << "x" << c.h;
        EXPECT_NEAR(f.scale, c.scale, 1e-4) << c.w << "x" << c.h;
        EXPECT_NEAR(f.x, c.x, 1e-3) << c.w << "x" << c.h;
    }
}

}  // namespace
