/*
 * Walks the root's screens, which are frames of one timeline: loading on 1, the title on 2, the
 * level list on 3, the levels on 10 to 20 and the results on 80. Buttons are tapped and device
 * keys sent through the app, then the frame, the root's fields and the quit state are compared.
 * The loading tests hook into frame 1, because the root has already left it when start returns.
 */
#include <gtest/gtest.h>

#include "core_harness.h"

namespace {
using nlohmann::json;

TEST(CoreScreens, StartsOnTheTitleFittedAndHooked) {
    CoreHarness h;
    h.start();
    EXPECT_EQ(h.frame(), 2);
    EXPECT_FALSE(h.root().playing());
    EXPECT_EQ(h.root().cur_os, "IPO");
    ASSERT_TRUE(h.root().perspective);
    EXPECT_DOUBLE_EQ(h.root().perspective->fieldOfView, 94.151094);
    EXPECT_EQ(h.root().frame_i, 1);
    EXPECT_EQ(game::MainGame::of(*h.child("startbtn")), &h.root());

    h.app->tap(h.child("showddd"));
    ASSERT_EQ(h.platform.urls().size(), 1u);
    EXPECT_EQ(h.platform.urls()[0], "https://example.org/core-fixture/store");

    h.app->tap(h.child("startbtn"));
    EXPECT_EQ(h.frame(), 3);
    EXPECT_EQ(h.sounds("btnplay"), 1);
}

// On the title Back and Exit quit while Menu does nothing; on the other screens tried, the key
// leads to the title and the app stays open.
TEST(CoreScreens, DeviceKeys) {
    struct Case {
        int from;  // root frame
        rt::Key key;
        int to;
        bool quits;
    };
    const Case cases[] = {
        {2, rt::Key::Back, 2, true},   {2, rt::Key::Exit, 2, true}, {2, rt::Key::Menu, 2, false},
        {3, rt::Key::Back, 2, false},  {12, rt::Key::Exit, 2, false}, {20, rt::Key::Menu, 2, false},
        {40, rt::Key::Back, 2, false}, {80, rt::Key::Back, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.from) + " key " + std::to_string(int(c.key)));
        // A fresh harness for each case, so that a quit or a stored value cannot carry over into
        // the next one.
        CoreHarness h;
        h.start();
        int exits = 0;
        rt::Owner watcher;
        h.app->stage().addListener(rt::EventType::Exiting, watcher, "x", [&](rt::Event&) { ++exits; });
        h.root().setData("kept", 1);
        // Here 40 stands for the ending while it runs: the timeline is played from 27, so the key
        // has to stop it as well as leave it.
        if (c.from == 40) {
            h.root().gotoAndPlay(27);  // the ending runs
            h.wait(400);
        } else if (c.from != 2) {
            h.root().goToFrame(c.from);
        }
        h.app->key(c.key);
        EXPECT_EQ(h.frame(), c.to);
        EXPECT_FALSE(h.root().playing());
        EXPECT_EQ(h.app->quit(), c.quits);
        EXPECT_EQ(exits, c.quits ? 1 : 0);  // a way out is always the exit request
        EXPECT_EQ(h.root().data["kept"], 1);  // keys never start a new run
    }
}

// The button raises the same Exiting event as the keys, and preventDefault on it keeps the app
// open.
TEST(CoreScreens, ExitButtonMakesTheExitRequest) {
    CoreHarness h;
    h.start();
    bool asked = false;
    rt::Owner watcher;
    h.app->stage().addListener(rt::EventType::Exiting, watcher, "x", [&](rt::Event& e) {
        asked = true;
        e.preventDefault();
    });
    h.app->tap(h.child("btnexit"));
    EXPECT_TRUE(asked);
    EXPECT_FALSE(h.app->quit());  // a listener may refuse it
}

// Entering a level clears score and slots and sets startTime, but leaves lastTime alone, since the
// find clock belongs to the whole run.
TEST(CoreScreens, LevelStartResetsTheLevelButNotTheRun) {
    CoreHarness h;
    h.start();
    h.root().lastTime = 1234;
    for (int level : {4, 0}) {
        SCOPED_TRACE(level);
        // Moves the clock on before each entry, so a startTime left over from the last one could
        // not pass.
        h.wait(1500);
        h.root().scr = 99;
        h.root().myArray.fill(1);
        h.enterLevel(level);
        // Level 0 is counted as the eleventh in frame_i, while curlevel keeps the 0.
        EXPECT_EQ(h.root().frame_i, level == 0 ? 11 : level);
        EXPECT_EQ(h.root().curlevel, level);
        EXPECT_EQ(h.root().scr, 0);
        EXPECT_EQ(h.root().myArray, (std::array<int, 12>{}));
        EXPECT_EQ(h.root().startTime, static_cast<int64_t>(h.app->now()));
        EXPECT_EQ(h.root().lastTime, 1234);
        EXPECT_FALSE(h.child("menumc")->visible);
        EXPECT_FALSE(h.child("msgmc")->visible);
        EXPECT_FALSE(h.root().playing());
    }
}

TEST(CoreScreens, PlayAgainGoesStraightToTheTitleAndKeepsTheProgressStore) {
    CoreHarness h;
    h.preset({{"level_ok", 4}});
    h.start();
    h.root().goToFrame(80);
    json before = h.onDisk();
    h.app->tap(h.child("playagain"));
    EXPECT_EQ(h.frame(), 2);
    EXPECT_EQ(h.onDisk(), before);
}

// A frame-1 script of the test's own runs after the root's, before the load reports.
struct LoadingHarness : CoreHarness {
    rt::Owner owner;
    std::function<void(game::MainGame&)> whileLoading;
    // whileLoading must be set before start, as calling an empty std::function throws. The script
    // is added once the constructor is done, which puts it behind the root's own script for frame
    // 1.
    LoadingHarness() {
        registry.add("MainGame", [this](const rt::ClipInit& i) {
            auto g = std::make_shared<game::MainGame>(i, catalog);
            // The script is stored in the root itself, so capturing the shared pointer would make
            // a cycle and keep the root alive for good.
            game::MainGame* raw = g.get();
            g->addFrameScript(1, owner, [this, raw] { whileLoading(*raw); });
            return g;
        });
    }
};

// Notifies the loader's listeners directly, so any byte counts can be tried without a real load.
void report(rt::App& app, double loaded, double total) {
    rt::Event e(rt::EventType::LoadProgress);
    e.bytesLoaded = loaded;
    e.bytesTotal = total;
    app.loader().notify(e);
}

TEST(CoreScreens, LoadProgressStaysWithinZeroAndHundred) {
    LoadingHarness h;
    std::vector<std::pair<std::string, double>> seen;
    h.whileLoading = [&](game::MainGame& g) {
        auto* bar = g.childAs<rt::Container>("loadingbar");
        // A total of 0 must not be divided by. 999 of 1000 is cut to 99 %, and the bar follows the
        // whole percent (0.99, not 0.999); 300 of 200 stops at 100 and -5 of 10 at 0.
        for (auto [loaded, total] : {std::pair{0.0, 0.0}, {50.0, 200.0}, {999.0, 1000.0}, {300.0, 200.0}, {-5.0, 10.0}}) {
            report(*h.app, loaded, total);
            seen.push_back({bar->childAs<rt::TextField>("percents")->text, bar->child("loadbar")->scaleX});
        }
    };
    h.start();
    const std::vector<std::pair<std::string, double>> expected = {
        {"0 %", 0}, {"25 %", 0.25}, {"99 %", 0.99}, {"100 %", 1}, {"0 %", 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(h.frame(), 2);  // the completion came
}

// The key leaves the loading screen before the content has reported. A completion still listened
// for would later pull the player from the level list back to the title, so the listener has to be
// gone by then.
TEST(CoreScreens, BackKeyDuringLoadingThenLateReportsLeaveTheScreen) {
    LoadingHarness h;
    h.whileLoading = [&](game::MainGame&) { h.app->key(rt::Key::Back); };
    h.start();  // the content's reports arrive after the key
    EXPECT_EQ(h.frame(), 2);
    EXPECT_FALSE(h.app->quit());
    h.app->tap(h.child("startbtn"));
    ASSERT_EQ(h.frame(), 3);
    report(*h.app, 10, 10);
    rt::Event done(rt::EventType::LoadComplete);
    h.app->loader().notify(done);
    EXPECT_EQ(h.frame(), 3);
    EXPECT_EQ(h.app->loader().listenerCount(rt::EventType::LoadComplete), 0);
}

}  // namespace
