// The clock that scores runs on the wall: a stall or a spell in the
// background counts in the level time and the find bonus, while the ticks
// skip it.
#include <gtest/gtest.h>

#include <fstream>

#include "core_harness.h"

namespace {
using nlohmann::json;

// A platform whose wall clock the test moves by hand.
struct WallPlatform : rt::headless::HeadlessPlatform {
    double wall = 7000;  // the machine's clock when the app starts
    std::optional<double> wallMs() override { return wall; }
};

struct WallGame {
    WallPlatform platform;
    CoreHarness h;

    WallGame() {
        h.app = std::make_unique<rt::App>(platform, h.content, h.registry);
        h.app->start();
    }
    // Both clocks run together.
    void play(double ms) {
        platform.wall += ms;
        h.wait(ms);
    }
    // The wall runs on; the app ticks once, as the window loop does after a stall.
    void stall(double ms) {
        platform.wall += ms;
        h.wait(h.app->tickMs());
    }
    json onDisk() {
        std::ifstream in(platform.dataDir() / "mylocalsave.json");
        return json::parse(in, nullptr, false);
    }
};

TEST(CoreClock, StallsCountInTheLevelTimeAndTheFindBonus) {
    WallGame g;
    g.play(2000);
    EXPECT_DOUBLE_EQ(g.h.app->clockMs(), 2000);
    g.h.enterLevel(1);
    game::MainGame& root = g.h.root();
    EXPECT_EQ(root.startTime, 2000);

    g.play(1000);
    g.stall(40000);  // a stall, or the app in the background
    EXPECT_LT(g.h.app->now(), 3100);  // the ticks went on from where they were
    root.sendScore();
    EXPECT_EQ(root.lastTime, static_cast<int64_t>(g.h.app->clockMs()));
    EXPECT_EQ(root.scr, 10000 - 10 * 43);  // 43 s since the app started

    g.play(500);
    g.stall(15000);
    root.nextlevel();
    EXPECT_EQ(g.onDisk()["lv_usedtimes"][1], 56);  // 1 + 40 + 0.5 + 15 s
}

TEST(CoreClock, WithoutAWallClockTheTicksScore) {
    CoreHarness h;
    h.start();
    h.wait(2500);
    EXPECT_DOUBLE_EQ(h.app->clockMs(), h.app->now());
}

}  // namespace
