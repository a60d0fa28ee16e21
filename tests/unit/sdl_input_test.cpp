// The shell's pointer gestures and its clock, without a window.
#include <gtest/gtest.h>

#ifdef GAME_HAS_SDL
#include <vector>

#include "runtime/sdl/FrameClock.h"
#include "runtime/sdl/PointerGestures.h"

namespace {
using rt::sdl::FrameClock;
using rt::sdl::PointerGestures;
using Kind = PointerGestures::Result::Kind;

TEST(SdlGestures, PathsBecomeTapsSwipesOrNothing) {
    struct Case {
        const char* what;
        std::vector<rt::Point> path;  // press, moves, release
        Kind kind;
        int offsetX;
    } cases[] = {
        {"still press", {{100, 100}, {100, 100}}, Kind::Tap, 0},
        {"small wobble", {{100, 100}, {110, 108}, {105, 104}}, Kind::Tap, 0},
        {"drag away and back is no tap", {{100, 100}, {160, 100}, {101, 100}}, Kind::None, 0},
        {"right swipe", {{100, 100}, {150, 110}, {200, 120}}, Kind::Swipe, 1},
        {"left swipe", {{300, 100}, {200, 95}}, Kind::Swipe, -1},
        {"short drag sideways", {{100, 100}, {150, 100}}, Kind::None, 0},
        {"diagonal drag", {{100, 100}, {180, 160}}, Kind::None, 0},
        {"vertical drag", {{100, 100}, {100, 300}}, Kind::None, 0},
    };
    for (auto& c : cases) {
        PointerGestures g;
        g.press(1, c.path.front());
        for (size_t i = 1; i + 1 < c.path.size(); ++i) g.move(1, c.path[i]);
        auto r = g.release(1, c.path.back());
        EXPECT_EQ(r.kind, c.kind) << c.what;
        if (c.kind == Kind::Swipe) {
            EXPECT_EQ(r.offsetX, c.offsetX) << c.what;
        }
        if (c.kind == Kind::Tap) {
            EXPECT_EQ(r.at.x, c.path.front().x) << c.what;
            EXPECT_EQ(r.at.y, c.path.front().y) << c.what;
        }
    }
}

TEST(SdlGestures, OnePointerAtATime) {
    PointerGestures g;
    g.press(1, {100, 100});
    g.press(2, {500, 500});                       // a second finger is ignored
    EXPECT_EQ(g.release(2, {500, 500}).kind, Kind::None);
    g.move(2, {900, 900});                        // and its moves do not spoil the first's tap
    auto r = g.release(1, {102, 101});
    EXPECT_EQ(r.kind, Kind::Tap);
    EXPECT_EQ(r.at.x, 100);
    EXPECT_EQ(g.release(1, {102, 101}).kind, Kind::None);  // a release without a press
}

TEST(SdlClock, FollowsTheWallClockAndSkipsLongStalls) {
    FrameClock c(1000);
    EXPECT_DOUBLE_EQ(c.appTime(1000, 0, 33), 0);
    EXPECT_DOUBLE_EQ(c.appTime(1100, 0, 33), 100);      // a short lag is caught up
    EXPECT_DOUBLE_EQ(c.appTime(1250, 100, 33), 250);
    // Five seconds away: the app goes on one tick past where it was...
    EXPECT_DOUBLE_EQ(c.appTime(6250, 250, 33), 283);
    // ...and from there with the wall clock.
    EXPECT_DOUBLE_EQ(c.appTime(6300, 283, 33), 333);
}

}  // namespace
#endif
