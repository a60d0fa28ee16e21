// A steady tick of a still room allocates nothing. This program counts the
// heap allocations of its own thread, so it runs apart from the other tests.
#include <gtest/gtest.h>

#include "AllocationCount.h"
#include "levels/Levels.h"
#include "core/MainGame.h"
#include "runtime/App.h"
#include "runtime/ContentLoader.h"
#include "runtime/headless/HeadlessPlatform.h"

namespace {

struct RoomCase {
    int level;
    const char* what;
};

TEST(TickAllocations, NoneInASteadyTickOfTheFirstRooms) {
    auto content = std::make_shared<const rt::Content>(rt::ContentLoader::load(ASSETS_DIR "/game.json"));
    game::LevelCatalog catalog;  // outlives the apps built on it
    rt::ClassRegistry registry;
    game::registerGame(registry, catalog);
    for (RoomCase c : {RoomCase{0, "level 0, its hint arrow bobbing"}, RoomCase{1, "level 1"}, RoomCase{2, "level 2"},
                       RoomCase{3, "level 3"}}) {
        SCOPED_TRACE(c.what);
        rt::headless::HeadlessPlatform platform;
        rt::App app(platform, content, registry);
        app.start();
        game::MainGame::of(*app.root())->goToFrame(c.level == 0 ? 20 : c.level + 9);
        // Ticks as the window loop makes them, each followed by a frame when one is due.
        auto tick = [&] {
            app.advanceTo((app.ticks() + 1) * 1000.0 / app.fps());
            if (app.screenChanged()) app.screenPresented();
        };
        for (int i = 0; i < 90; ++i) tick();  // the entry, and every list at its size
        long ticks = app.ticks();
        bench::AllocationCount count;
        for (int i = 0; i < 90; ++i) tick();
        EXPECT_EQ(count.count(), 0);
        EXPECT_EQ(app.ticks() - ticks, 90);
    }
}

}  // namespace
