/*
 * Plays short tunes on the headless platform and checks, from its record of plays and stops, what
 * is heard after level starts, the music switch, trips to the background and new runs. The state
 * at work is the root's: its channel holds the tune, pausePosition where it stopped, mute_i and
 * isplay the switch. From a fresh start the first mute() turns music off and the second turns it
 * on, so the number of calls matters. Since this state is carried from level to level, each case
 * runs on an app of its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core_harness.h"

namespace {

// The core's app on a content of short tunes (bgm1 4 s, bgm2 33 s, bgm6 15 s,
// bgm10 11 s; see tests/fixtures/music/sounds.json).
struct MusicHarness : CoreHarness {
    // The base has already loaded the core's content, which is replaced here before start(),
    // because the app is built on whatever content holds at that moment.
    MusicHarness() {
        content = std::make_shared<rt::Content>(rt::ContentLoader::load(FIXTURES_DIR "/music/game.json"));
        start();
    }
    std::string tune() { return platform.recording().playingMusic(); }
    // Searches from the latest play backwards and passes over effects, so a menu click after a
    // tune does not hide it. Null if no tune was played; the pointer leads into the recording, so
    // ask again after further plays.
    const rt::headless::RecordingSound::Play* lastTunePlay() {
        const auto& plays = platform.recording().plays();
        for (auto it = plays.rbegin(); it != plays.rend(); ++it)
            if (it->music) return &*it;
        return nullptr;
    }
    int stops(const std::string& cls) {
        int n = 0;
        for (auto& s : platform.recording().stops()) n += s == cls;
        return n;
    }
    void mute() { root().muteMusic(); }
};

using Steps = std::function<void(MusicHarness&)>;

// What plays after each road through the switch, the level starts and the
// background: the tune, and the position its latest play started from.
TEST(CoreMusic, StateAfterEachRoad) {
    struct Case {
        const char* road;
        Steps steps;
        std::string tune;  // "" for none
        double from;
    };
    const Case cases[] = {
        {"level start, music on", [](MusicHarness& h) { h.enterLevel(3); }, "bgm3", 0},
        {"level 4 entered while tune 3 plays",
         [](MusicHarness& h) {
             h.enterLevel(3);
             h.wait(2000);
             h.enterLevel(4);
         },
         "bgm4", 0},
        {"music off at 31.5 s",
         [](MusicHarness& h) {
             h.enterLevel(2);
             h.wait(31500);
             h.mute();
         },
         "", 0},
        {"music off at 31.5 s and on again in the same level",
         [](MusicHarness& h) {
             h.enterLevel(2);
             h.wait(31500);
             h.mute();
             // Silent time does not count: the tune resumes at 31500, not at 36500.
             h.wait(5000);
             h.mute();
         },
         "bgm2", 31500},
        {"a resumed tune stays silent after its end",
         [](MusicHarness& h) {
             h.enterLevel(2);
             h.wait(31500);
             h.mute();
             h.mute();
             // Resumed at 31.5 s, the 33 s tune has 1.5 s left, so this wait runs far past its end
             // and would catch a restart.
             h.wait(40000);
         },
         "", 31500},
        {"music off, then a level start makes the tune but plays nothing",
         [](MusicHarness& h) {
             h.enterLevel(3);
             h.wait(1000);
             h.mute();
             h.enterLevel(5);
         },
         "", 0},
        {"music on in another level than where it went off",
         [](MusicHarness& h) {
             h.enterLevel(3);
             h.wait(1000);
             h.mute();
             h.enterLevel(5);
             // The position comes from tune 3 but is applied to the tune of the present level, so
             // bgm5 starts at 1000 and not at 0.
             h.mute();
         },
         "bgm5", 1000},
        {"music off, background and back",
         [](MusicHarness& h) {
             h.enterLevel(3);
             h.wait(1000);
             h.mute();
             h.app->deactivate();
             h.app->activate();
         },
         "", 0},
        {"music on in level 6, background at 12 s",
         [](MusicHarness& h) {
             h.enterLevel(6);
             h.wait(12000);
             h.app->deactivate();
         },
         "", 0},
        {"... and back",
         [](MusicHarness& h) {
             h.enterLevel(6);
             h.wait(12000);
             h.app->deactivate();
             h.wait(60000);
             h.app->activate();
         },
         "bgm6", 12000},
        {"... and back, then its end: no loop",
         [](MusicHarness& h) {
             h.enterLevel(6);
             h.wait(12000);
             h.app->deactivate();
             h.app->activate();
             // Only 3 s of the 15 s tune are left after the return, so silence here means that it
             // ended and was not started again.
             h.wait(20000);
         },
         "", 12000},
        {"back to the foreground in level 0",
         [](MusicHarness& h) {
             h.enterLevel(6);
             h.wait(2000);
             h.enterLevel(0);
             h.app->deactivate();
             // The tune of level 6 was still playing in level 0 until the app went to the
             // background; coming back there resumes nothing.
             h.app->activate();
         },
         "", 0},
        {"level 0 keeps the playing tune",
         [](MusicHarness& h) {
             h.enterLevel(5);
             h.wait(1000);
             h.enterLevel(0);
         },
         "bgm5", 0},
        {"the switch in level 0 before any tune",
         [](MusicHarness& h) {
             h.enterLevel(0);
             // No tune has been made yet, so both calls have to cope with having nothing to stop
             // or resume.
             h.mute();
             h.mute();
         },
         "", 0},
        {"a new run leaves the playing tune alone",
         [](MusicHarness& h) {
             h.enterLevel(3);
             h.wait(1000);
             h.root().init_v();
         },
         "bgm3", 0},
        {"a new run after music off starts nothing",
         [](MusicHarness& h) {
             h.enterLevel(3);
             h.mute();
             h.root().init_v();
         },
         "", 0},
        {"... but the next level start plays",
         [](MusicHarness& h) {
             h.enterLevel(3);
             h.mute();
             h.root().init_v();
             // init_v has turned the switch on again, so this start is heard although mute() was
             // called only once.
             h.enterLevel(4);
         },
         "bgm4", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        MusicHarness h;
        c.steps(h);
        EXPECT_EQ(h.tune(), c.tune);
        // Rows that end in silence compare no position; their start values, such as 31500, only
        // tell where the last play began.
        if (c.tune.empty()) continue;
        ASSERT_NE(h.lastTunePlay(), nullptr);
        EXPECT_EQ(h.lastTunePlay()->cls, c.tune);
        EXPECT_DOUBLE_EQ(h.lastTunePlay()->fromMs, c.from);
    }
}

TEST(CoreMusic, LevelStartStopsTheOldTuneAndKeepsTheNewOne) {
    MusicHarness h;
    h.enterLevel(3);
    h.wait(2000);
    h.enterLevel(4);
    EXPECT_EQ(h.stops("bgm3"), 1);
    ASSERT_TRUE(h.root().channel);
    EXPECT_EQ(h.root().channel->soundClass(), "bgm4");
    EXPECT_EQ(h.root().drum[3], "bgm3");  // kept after the level is left
    EXPECT_EQ(h.root().drum[4], "bgm4");
    EXPECT_EQ(h.root().drum[5], "");
}

TEST(CoreMusic, SwitchKeepsThePositionAndFlags) {
    MusicHarness h;
    h.enterLevel(2);
    h.wait(31500);
    h.mute();
    EXPECT_EQ(h.root().pausePosition, 31500);
    EXPECT_EQ(h.root().mute_i, 2);
    EXPECT_FALSE(h.root().isplay);
    EXPECT_EQ(h.stops("bgm2"), 1);
    h.mute();
    EXPECT_EQ(h.root().mute_i, 1);
    EXPECT_TRUE(h.root().isplay);
    // The switch clicks on both calls, the one that turns music off as well as the one that turns
    // it on.
    EXPECT_EQ(h.sounds("menu_click"), 2);
}

// A tune that ends while music is on starts again from 0, a new object each
// time, and goes on through the ending and the results.
TEST(CoreMusic, TuneLoopsAtItsEnd) {
    MusicHarness h;
    h.enterLevel(1);
    // The 4 s tune starts at 0, 4000, 8000 and 12000, which makes four plays; the extra 500 ms
    // keep the check clear of a boundary.
    h.wait(4000 * 3 + 500);
    EXPECT_EQ(h.sounds("bgm1"), 4);
    EXPECT_DOUBLE_EQ(h.lastTunePlay()->fromMs, 0);
    EXPECT_DOUBLE_EQ(h.lastTunePlay()->at, 12000);
    EXPECT_EQ(h.tune(), "bgm1");

    h.enterLevel(10);
    h.root().gotoAndPlay(27);  // level 10's exit
    // The 11 s tune starts at 0, 11 and 22 s, which makes three plays; the loop has to go on
    // although the level's frame has been left.
    h.wait(11000 * 2 + 500);
    EXPECT_EQ(h.frame(), 80);
    EXPECT_EQ(h.sounds("bgm10"), 3);
    EXPECT_EQ(h.tune(), "bgm10");
}

// With music off every level start hooks its loop onto the same stopped
// channel: once per level, however often.
TEST(CoreMusic, LoopHookedOncePerLevel) {
    MusicHarness h;
    h.enterLevel(3);
    h.mute();
    h.enterLevel(3);
    h.enterLevel(3);
    h.enterLevel(4);
    ASSERT_TRUE(h.root().channel);
    // Four level starts but only two different levels, 3 and 4, so two listeners. A repeated one
    // would start several copies at the tune's end.
    EXPECT_EQ(h.root().channel->listenerCount(rt::EventType::SoundComplete), 2);
}

// A return to the foreground without a departure before it stops the
// playing tune first, so it never plays twice.
TEST(CoreMusic, ActivateWithoutDeactivatePlaysOneCopy) {
    MusicHarness h;
    h.enterLevel(6);
    h.wait(3000);
    h.app->activate();
    EXPECT_EQ(h.stops("bgm6"), 1);
    EXPECT_DOUBLE_EQ(h.lastTunePlay()->fromMs, 3000);
    h.wait(20000);  // past both ends: the first copy would have looped
    // The first start and the resumed one; a loop still active on the stopped copy would add a
    // third.
    EXPECT_EQ(h.sounds("bgm6"), 2);
    EXPECT_EQ(h.tune(), "");
}

TEST(CoreMusic, EffectsPlayWhileMusicIsOff) {
    MusicHarness h;
    h.enterLevel(3);
    h.mute();
    h.root().playmusic("levelup");
    h.root().playmusic("getitem_0");
    EXPECT_EQ(h.sounds("levelup"), 1);
    EXPECT_EQ(h.sounds("getitem_0"), 1);
    EXPECT_EQ(h.tune(), "");
    ASSERT_TRUE(h.root().channel);  // an effect's channel is not kept
    EXPECT_EQ(h.root().channel->soundClass(), "bgm3");
}

TEST(CoreMusic, NewRunTurnsTheSwitchOn) {
    MusicHarness h;
    h.enterLevel(2);
    h.wait(31500);
    h.mute();
    // Counted after mute(), whose click is a play too, so a difference below can only come from
    // init_v.
    size_t plays = h.platform.recording().plays().size();
    h.root().init_v();
    EXPECT_EQ(h.root().mute_i, 1);
    EXPECT_TRUE(h.root().isplay);
    // A position left at 31500 would make the next resumed tune start there.
    EXPECT_EQ(h.root().pausePosition, 0);
    EXPECT_EQ(h.platform.recording().plays().size(), plays);
    // This one stop came from mute(); the new run adds none.
    EXPECT_EQ(h.stops("bgm2"), 1);
}

}  // namespace
