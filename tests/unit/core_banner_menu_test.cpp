/*
 * Tests the message banner and the menu on a fixture app, with simulated taps and time.
 * FrameHarness loads the content; enter goes to a level and hooks tap counters on its scene and
 * bar. A test then shows a message or opens the menu, lets ticks pass, and reads back visibility,
 * timeline frames, sounds and the state of the run. A level has to be entered before the accessors
 * are used, since they dereference children found on the level frames without checking them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core_harness.h"
#include "playtest/CoreProbe.h"
#include "runtime/TextField.h"

namespace {

// The core's app on the music fixture: level frames holding the banner, the
// menu and its buttons, over a scene and a bar that record the taps they get.
struct FrameHarness : CoreHarness {
    int sceneTaps = 0;
    int barTaps = 0;

    FrameHarness() {
        // The fixture has to replace the content before start, so that the app runs on it.
        content = std::make_shared<rt::Content>(rt::ContentLoader::load(FIXTURES_DIR "/music/game.json"));
        start();
    }
    void enter(int level) {
        enterLevel(level);
        // The scene's name carries the level: level 3 is the child "mg3". The listeners capture
        // this, so the harness must not move while its app lives.
        std::string scene = "mg" + std::to_string(level);
        child(scene)->addListener(rt::EventType::Tap, *app, "test", [this](rt::Event&) { ++sceneTaps; });
        child("itemsbar")->addListener(rt::EventType::Tap, *app, "test", [this](rt::Event&) { ++barTaps; });
    }
    // The accessors look the child up on each call, so they find the new object after a menu has
    // been rebuilt; a reference kept across that change would not.
    rt::MovieClip& banner() { return *root().childAs<rt::MovieClip>("msgmc"); }
    rt::TextField& text() {
        return *banner().childAs<rt::Container>("msg")->childAs<rt::TextField>("msgtxt");
    }
    rt::MovieClip& menu() { return *root().childAs<rt::MovieClip>("menumc"); }
    rt::MovieClip& menuPart(const std::string& n) { return *menu().childAs<rt::MovieClip>(n); }
    // At 30 ticks a second, 72 ticks are 2400 ms.
    void ticks(int n) { wait(n * 1000.0 / 30); }
    bool traced(const std::string& part) {
        const auto& log = app->traceLog();
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(part) != l.npos; });
    }
    // A real tap at a point of an object, through the stage's hit test.
    void tapOn(rt::DisplayObject& o, rt::Point local) { app->tapAt(o.localToGlobal(local)); }
};

TEST(CoreBanner, HiddenAtRestWhenBuilt) {
    FrameHarness h;
    h.enter(1);
    EXPECT_FALSE(h.banner().visible);
    EXPECT_EQ(h.banner().currentFrame(), 1);
    // The ticks show that the banner is stopped on frame 1, not merely hidden there.
    h.ticks(5);
    EXPECT_EQ(h.banner().currentFrame(), 1);
}

TEST(CoreBanner, ShowsAKeysTextOrAFinishedTextForItsFullTime) {
    // The first is a language key, the second the very text it stands for; both must end up the
    // same on screen.
    for (const char* shown : {"g0_r1_01", "It's a big spider."}) {
        SCOPED_TRACE(shown);
        FrameHarness h;
        h.enter(0);
        h.root().showmsg(shown);
        EXPECT_TRUE(h.banner().visible);
        EXPECT_EQ(h.text().text, "It's a big spider.");
        EXPECT_DOUBLE_EQ(h.text().alpha, 1);
        // A message starts the banner at frame 2; 72 ticks bring it to 74, and the 73rd to 75,
        // where it hides and stops.
        EXPECT_EQ(h.banner().currentFrame(), 2);
        h.ticks(72);
        EXPECT_EQ(h.banner().currentFrame(), 74);
        EXPECT_TRUE(h.banner().visible);
        h.ticks(1);
        EXPECT_FALSE(h.banner().visible);
        h.ticks(5);
        EXPECT_EQ(h.banner().currentFrame(), 75);  // stopped there
    }
}

TEST(CoreBanner, PlainTextIsShownLetterForLetter) {
    FrameHarness h;
    h.enter(2);
    // The trailing space must survive as well: text that matches no key is not trimmed.
    h.root().showmsg("lang_no_such_key ");
    EXPECT_EQ(h.text().text, "lang_no_such_key ");
}

TEST(CoreBanner, NullKeyLeavesARunningBannerAlone) {
    FrameHarness h;
    h.enter(0);
    h.root().showmsg("g0_r1_box_01");
    h.ticks(10);
    h.root().showmsg("g8_r1_zu_02");
    EXPECT_EQ(h.text().text, "You get a golden coin.");
    // Frame 2 plus 10 ticks is 12, so the second call did not restart the banner.
    EXPECT_EQ(h.banner().currentFrame(), 12);
    EXPECT_TRUE(h.banner().playing());

    FrameHarness quiet;
    quiet.enter(0);
    quiet.root().showmsg("g8_r1_zu_02");
    EXPECT_FALSE(quiet.banner().visible);
}

TEST(CoreBanner, NumberWithoutAKeyShowsNothingAndSaysSo) {
    FrameHarness h;
    h.enter(1);
    h.root().showmsg2(0);
    EXPECT_FALSE(h.banner().visible);
    EXPECT_EQ(h.text().text, "");
    // The number 0 is reported under the key name lang0.
    EXPECT_TRUE(h.traced("lang0"));
}

TEST(CoreBanner, SecondMessageRestartsForTheFullTime) {
    FrameHarness h;
    h.enter(0);
    h.root().showmsg("g0_r1_01");
    // Without a restart the banner would hide 33 ticks after the second message, as it lasts 73 in
    // all; being visible after 72 more proves the full time.
    h.ticks(40);
    h.root().showmsg("g0_r1_02");
    EXPECT_EQ(h.text().text, "Use the torch to scorch it away.");
    EXPECT_EQ(h.banner().currentFrame(), 2);
    h.ticks(72);
    EXPECT_TRUE(h.banner().visible);
    h.ticks(1);
    EXPECT_FALSE(h.banner().visible);
}

TEST(CoreBanner, LevelStartHidesALeftoverBanner) {
    FrameHarness h;
    h.enter(1);
    h.root().showmsg("g0_r1_01");
    h.ticks(10);
    // The address is kept to show that the level start hides the existing banner and does not swap
    // it for a new one.
    rt::MovieClip* before = &h.banner();
    h.enter(2);
    EXPECT_EQ(&h.banner(), before);  // the same banner spans the level frames
    EXPECT_FALSE(h.banner().visible);
}

TEST(CoreBanner, ProbeReadsTheTextOnlyWhileShown) {
    FrameHarness h;
    h.enter(0);
    playtest::CoreProbe probe(*h.app);
    EXPECT_EQ(probe.expr("msg", "")->str(), "");
    h.root().showmsg("g0_r1_01");
    EXPECT_EQ(probe.expr("msg", "")->str(), "It's a big spider.");
    // 80 ticks are past the 73 for which a message shows.
    h.ticks(80);
    EXPECT_EQ(probe.expr("msg", "")->str(), "");
}

TEST(CoreMenu, EitherButtonOpensItOnce) {
    for (const char* button : {"menubtn", "menubtn2"}) {
        SCOPED_TRACE(button);
        FrameHarness h;
        h.enter(1);
        h.enter(2);  // a second level start hooks nothing more
        EXPECT_FALSE(h.menu().visible);
        h.tapOn(*h.child(button), {30, 30});
        EXPECT_TRUE(h.menu().visible);
        // A handler hooked once per level start would click twice here.
        EXPECT_EQ(h.sounds("menu_click"), 1);
    }
}

// The first button takes a tap on any of its parts as its own.
TEST(CoreMenu, FirstButtonTakesATapWhole) {
    FrameHarness h;
    h.enter(1);
    auto* button = h.root().childAs<rt::Container>("menubtn");
    EXPECT_FALSE(button->mouseChildren);
    // The tap lands on the icon inside the button; with mouseChildren off, the button itself is
    // the target.
    h.tapOn(*button->child("icon"), {5, 5});
    EXPECT_TRUE(h.menu().visible);
}

TEST(CoreMenu, OpeningAgainOnlyClicks) {
    FrameHarness h;
    h.enter(3);
    h.app->tap(h.child("menubtn"));
    h.wait(1000);
    // A copy of the run's state, to show that the second tap changes nothing but the click count.
    nlohmann::json data = h.root().data;
    int frame = h.frame(), mute = h.root().mute_i;
    h.app->tap(h.child("menubtn"));
    EXPECT_EQ(h.sounds("menu_click"), 2);
    EXPECT_TRUE(h.menu().visible);
    EXPECT_EQ(h.frame(), frame);
    EXPECT_EQ(h.root().mute_i, mute);
    EXPECT_EQ(h.root().data, data);
    EXPECT_EQ(h.platform.recording().playingMusic(), "bgm3");
}

TEST(CoreMenu, ResumeHides) {
    FrameHarness h;
    h.enter(3);
    h.root().showmenu();
    h.app->tap(h.menu().child("btn_resume"));
    EXPECT_FALSE(h.menu().visible);
    // Level 3 sits on frame 12, so resuming stays in the level. The two clicks are opening and
    // resuming.
    EXPECT_EQ(h.frame(), 12);
    EXPECT_EQ(h.sounds("menu_click"), 2);
}

TEST(CoreMenu, MusicButtonSwitchesAndShowsTheState) {
    FrameHarness h;
    h.enter(3);
    h.root().showmenu();
    // The button's frame follows mute_i: 1 while music is on, 2 while it is off.
    rt::MovieClip& mu = h.menuPart("mubtn");
    EXPECT_EQ(mu.currentFrame(), 1);
    h.app->tap(&mu);
    EXPECT_EQ(h.root().mute_i, 2);
    EXPECT_EQ(mu.currentFrame(), 2);
    EXPECT_EQ(h.platform.recording().playingMusic(), "");
    // Lets time pass to show that the clip rests on the frame and does not play on.
    h.ticks(3);
    EXPECT_EQ(mu.currentFrame(), 2);
    h.app->tap(&mu);
    EXPECT_EQ(h.root().mute_i, 1);
    EXPECT_EQ(mu.currentFrame(), 1);
    EXPECT_EQ(h.platform.recording().playingMusic(), "bgm3");
    EXPECT_EQ(h.sounds("menu_click"), 3);
}

// The switch's look is taken from the music state when the menu is built,
// and holds still on it.
TEST(CoreMenu, NewMenuShowsTheMusicState) {
    for (bool off : {false, true}) {
        SCOPED_TRACE(off ? "music off" : "music on");
        FrameHarness h;
        h.enter(1);
        if (off) h.root().muteMusic();
        h.root().goToFrame(2);  // the menu goes with the level frame
        h.enter(5);
        rt::MovieClip& mu = h.menuPart("mubtn");
        EXPECT_EQ(mu.currentFrame(), off ? 2 : 1);
        h.ticks(3);
        EXPECT_EQ(mu.currentFrame(), off ? 2 : 1);
        EXPECT_FALSE(mu.playing());
    }
}

TEST(CoreMenu, BackToTitleIsANewRun) {
    FrameHarness h;
    h.enter(4);
    // Stored data and muted music give the new run something to reset, so the checks below cannot
    // pass on untouched defaults.
    h.root().setData("g4.door", 1);
    h.root().muteMusic();
    h.root().showmenu();
    h.app->tap(h.menu().child("backbtn"));
    EXPECT_EQ(h.frame(), 2);
    EXPECT_TRUE(h.root().data.empty());
    EXPECT_EQ(h.root().mute_i, 1);
    EXPECT_EQ(h.root().frame_i, 1);
    EXPECT_EQ(h.sounds("menu_click"), 3);  // switch, open, back
}

TEST(CoreMenu, LevelListKeepsTheRun) {
    FrameHarness h;
    h.enter(4);
    h.root().setData("g4.door", 1);
    h.root().showmenu();
    h.app->tap(h.menu().child("loadbtn"));
    // Unlike the way back to the title, this keeps the data, the level in frame_i and the level's
    // music.
    EXPECT_EQ(h.frame(), 3);
    EXPECT_EQ(h.root().data["g4.door"], 1);
    EXPECT_EQ(h.root().frame_i, 4);
    EXPECT_EQ(h.sounds("menu_click"), 2);
    EXPECT_EQ(h.platform.recording().playingMusic(), "bgm4");
}

TEST(CoreMenu, WalkthroughOpensItsAddressWithoutAClick) {
    FrameHarness h;
    h.enter(4);
    h.root().showmenu();
    h.app->tap(h.menu().child("wklink"));
    ASSERT_EQ(h.platform.urls().size(), 1u);
    EXPECT_EQ(h.platform.urls()[0], "https://example.org/music-fixture/walkthrough");
    // The one click comes from opening the menu; the link adds none.
    EXPECT_EQ(h.sounds("menu_click"), 1);
    EXPECT_TRUE(h.menu().visible);
}

// While the menu shows, its backdrop takes the taps meant for the scene;
// the bar beside it still gets its own.
TEST(CoreMenu, OpenMenuKeepsTapsFromTheSceneButNotTheBar) {
    FrameHarness h;
    h.enter(1);
    rt::DisplayObject& scene = *h.child("mg1");
    rt::DisplayObject& bar = *h.child("itemsbar");
    // First with the menu closed: both taps arrive, so a scene count that stays at 1 later is the
    // open menu's doing.
    h.tapOn(scene, {100, 600});
    h.tapOn(bar, {50, 300});
    EXPECT_EQ(h.sceneTaps, 1);
    EXPECT_EQ(h.barTaps, 1);
    h.root().showmenu();
    h.tapOn(scene, {100, 600});
    h.tapOn(bar, {50, 300});
    EXPECT_EQ(h.sceneTaps, 1);
    EXPECT_EQ(h.barTaps, 2);
}

}  // namespace
