/*
 * Follows nextlevel from a finished level to the next one: it stores mark, score and time at once,
 * then zooms a snapshot under a darkening curtain and changes the frame when that is over. Level n
 * sits on root frame 9 + n and level 0 on 20. The tests therefore read the disk right after the
 * call, but wait more than two seconds before they look at the frame.
 */
#include <gtest/gtest.h>

#include "core_harness.h"
#include "runtime/FilledRect.h"
#include "runtime/Picture.h"

namespace {
using nlohmann::json;

// Searches the direct children in their order and returns the first of type T, or null. The
// pointer does not own the object.
template <class T>
T* rootChildOf(game::MainGame& g) {
    for (auto& c : g.children())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

struct UnlockCase {
    json levelOk;  // null: absent
    int level;
    int expected;
};

// The mark rises by one step when the finished level has reached it: with mark 5, level 4 changes
// nothing and level 5 gives 6. Level 0 counts as 11, yet also lifts 5 only to 6. A missing or
// unreadable mark becomes 1 whatever the level.
TEST(CoreTransition, UnlockMarkRisesFromTheFinishedLevel) {
    const UnlockCase cases[] = {
        {5, 4, 5}, {5, 5, 6}, {5, 0, 6}, {nullptr, 1, 1}, {nullptr, 0, 1}, {10, 0, 11}, {"5", 7, 1},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE("level_ok " + c.levelOk.dump() + ", level " + std::to_string(c.level));
        CoreHarness h;
        if (!c.levelOk.is_null()) h.preset({{"level_ok", c.levelOk}});
        h.start();
        h.enterLevel(c.level);
        h.root().nextlevel();
        EXPECT_EQ(h.root().solc().get("level_ok"), json(c.expected));
        // Every write of the mark reaches the disk, the first one too.
        EXPECT_EQ(h.onDisk()["level_ok"], c.expected);
    }
}

TEST(CoreTransition, StoresScoreAndWholeSecondsButNotForLevelZero) {
    CoreHarness h;
    h.start();
    h.enterLevel(3);
    h.root().scr = 4321;
    // 95700 ms are stored as 95, the part of a second being cut.
    h.wait(95700);
    h.root().nextlevel();
    json disk = h.onDisk();
    EXPECT_EQ(disk["lv_usedtimes"][3], 95);
    EXPECT_EQ(disk["lv_scores"][3], 4321);
    EXPECT_EQ(h.sounds("levelup"), 1);

    h.wait(3000);
    ASSERT_EQ(h.frame(), 13);  // level 4
    // Level 0 has no row of its own in the tables: its 777 points must leave index 0 at 0 and the
    // others as they were.
    h.enterLevel(0);
    h.root().scr = 777;
    h.wait(5000);
    h.root().nextlevel();
    disk = h.onDisk();
    EXPECT_EQ(disk["lv_scores"], json(std::vector<int>{0, 0, 0, 4321, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(disk["lv_usedtimes"], json(std::vector<int>{0, 0, 0, 95, 0, 0, 0, 0, 0, 0, 0}));
    h.wait(3000);
    EXPECT_EQ(h.frame(), 10);  // level 0 leads to level 1
    EXPECT_EQ(h.root().frame_i, 1);
}

TEST(CoreTransition, ZoomsTheSnapshotUnderACurtainThenEntersTheNextLevel) {
    CoreHarness h;
    h.start();
    h.enterLevel(2);
    h.root().myArray[0] = 1;
    int barTaps = 0;
    rt::Owner watcher;
    h.child("itemsbar")->addListener(rt::EventType::Tap, watcher, "t", [&](rt::Event&) { ++barTaps; });
    // This point lies right of the 1024 wide level area, on the bar. The first tap proves that the
    // listener works, so a count still at 1 later means the transition held the tap back.
    h.app->tapAt({1080, 300});
    ASSERT_EQ(barTaps, 1);

    h.root().nextlevel();
    auto* pic = rootChildOf<rt::Picture>(h.root());
    auto* curtain = rootChildOf<rt::FilledRect>(h.root());
    ASSERT_TRUE(pic && curtain);
    // The picture goes right above the level and the curtain above everything, so the curtain
    // darkens the picture too.
    EXPECT_EQ(h.root().childIndex(pic), h.root().childIndex(h.child("mg2")) + 1);
    EXPECT_EQ(h.root().childIndex(curtain), h.root().numChildren() - 1);
    EXPECT_EQ(pic->bitmap->clearCount, 1);
    EXPECT_EQ(pic->bitmap->drawCount, 1);

    h.wait(1000);
    // Halfway: keys and taps do nothing, the picture grows about (512, 400).
    h.app->key(rt::Key::Back);
    h.app->key(rt::Key::Exit);
    h.app->tapAt({1080, 300});
    EXPECT_FALSE(h.app->quit());
    EXPECT_EQ(h.frame(), 11);
    EXPECT_EQ(barTaps, 1);
    // This x keeps the point 512 in place while the picture grows: at scale 1.5 it is 512 - 768 =
    // -256.
    EXPECT_NEAR(512 - 512 * pic->scaleX, pic->x, 1e-9);
    EXPECT_GT(curtain->alpha, 0.5);
    EXPECT_LT(curtain->alpha, 1);

    h.wait(1200);
    EXPECT_EQ(h.frame(), 12);
    EXPECT_EQ(h.root().frame_i, 3);
    EXPECT_EQ(h.root().myArray[0], 0);
    EXPECT_TRUE(h.root().mouseChildren);
    EXPECT_EQ(rootChildOf<rt::Picture>(h.root()), nullptr);
    EXPECT_EQ(rootChildOf<rt::FilledRect>(h.root()), nullptr);
    auto* trans = h.root().childAs<rt::MovieClip>("transmc");
    ASSERT_TRUE(trans);
    EXPECT_TRUE(trans->playing());
    h.app->key(rt::Key::Back);
    EXPECT_EQ(h.frame(), 2);
}

// Both objects leave the root when a transition ends, so equal pointers show that the same pair
// was put back.
TEST(CoreTransition, SecondTransitionReusesPictureAndCurtain) {
    CoreHarness h;
    h.start();
    h.enterLevel(5);
    h.root().nextlevel();
    auto* pic = rootChildOf<rt::Picture>(h.root());
    auto* curtain = rootChildOf<rt::FilledRect>(h.root());
    h.wait(2500);
    ASSERT_EQ(h.frame(), 15);
    h.root().nextlevel();
    EXPECT_EQ(rootChildOf<rt::Picture>(h.root()), pic);
    EXPECT_EQ(rootChildOf<rt::FilledRect>(h.root()), curtain);
    // Cleared before it is drawn into, and back at 1:1 at the origin.
    EXPECT_EQ(pic->bitmap->clearCount, 2);
    EXPECT_EQ(pic->bitmap->drawCount, 2);
    // The first zoom left the picture enlarged and shifted; without this reset the new snapshot
    // would not cover the level exactly.
    EXPECT_DOUBLE_EQ(pic->scaleX, 1);
    EXPECT_DOUBLE_EQ(pic->x, 0);
    EXPECT_EQ(curtain->alpha, 0);
    EXPECT_EQ(h.root().childIndex(pic), h.root().childIndex(h.child("mg6")) + 1);
    h.wait(2500);
    EXPECT_EQ(h.frame(), 16);
}

}  // namespace
