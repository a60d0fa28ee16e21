// The virtual clock and what runs on it: timers, frame ticks, tweens and
// sounds on the headless backend. The fixture content runs at 10 fps.
#include <cmath>

#include "runtime_harness.h"

using rttest::TestApp;
using namespace rt;

namespace {

TEST(RuntimeClock, AdvancesOnlyForward) {
    TestApp t;
    App& app = t.start();
    EXPECT_EQ(app.now(), 0);
    app.advanceTo(1234.5);
    EXPECT_EQ(app.now(), 1234.5);
    // At 10 fps a tick falls on each full 100 ms, so 1234.5 ms hold the twelve from 100 to 1200.
    EXPECT_EQ(app.ticks(), 12);
    // A time that lies in the past is ignored: the clock stays where it was.
    app.advanceTo(100);
    EXPECT_EQ(app.now(), 1234.5);
}

TEST(RuntimeTimers, OneShotRepeatingAndCancel) {
    TestApp t;
    App& app = t.start();
    std::vector<double> once, every;
    app.timers().after(app, 250, [&] { once.push_back(app.now()); });
    // The id is declared first because the callback has to read it, and it only gets its value
    // when the call to every returns.
    TimerId rep = 0;
    rep = app.timers().every(app, 100, [&] {
        every.push_back(app.now());
        // The timer cancels itself from inside its own callback on the third call, so nothing
        // comes after 300.
        if (every.size() == 3) app.timers().cancel(rep);
    });
    // This one is cancelled before the clock moves; had it run, a -1 would stand in the list.
    TimerId never = app.timers().after(app, 50, [&] { once.push_back(-1); });
    app.timers().cancel(never);
    EXPECT_TRUE(app.timers().pending(rep));
    EXPECT_FALSE(app.timers().pending(never));
    app.advanceTo(1000);
    EXPECT_EQ(once, std::vector<double>{250});
    EXPECT_EQ(every, (std::vector<double>{100, 200, 300}));
    EXPECT_FALSE(app.timers().pending(rep));
}

TEST(RuntimeTimers, InterleaveWithFrameTicksInTimeOrder) {
    TestApp t;
    App& app = t.start();
    std::vector<std::string> log;
    auto at = [&](const std::string& what) { log.push_back(what + "@" + std::to_string(int(app.now()))); };
    app.onTick(app, "tick", [&] { at("tick"); });
    app.timers().after(app, 50, [&] { at("a"); });
    app.timers().after(app, 150, [&] {
        at("b");
        app.timers().after(app, 10, [&] { at("c"); });  // counted from now
    });
    app.timers().after(app, 200, [&] { at("d"); });  // a due timer runs before the tick at the same time
    // The timer made at 150 falls due at 160, within the same advance, so it must still run in its
    // turn. The advance ends at 250, which leaves out the tick at 300.
    app.advanceTo(250);
    EXPECT_EQ(log, (std::vector<std::string>{"a@50", "tick@100", "b@150", "c@160", "d@200", "tick@200"}));
}

// A property tween over seconds, sampled at chosen times.
struct TweenCase {
    Ease ease;
    double atMs;
    double x;
};

TEST(RuntimeTweens, EasingValuesAtChosenTimes) {
    // Halfway through a sine ease the angle is 45 degrees, whose sine and cosine are both about
    // 0.7071. SineIn then gives 100 * (1 - 0.7071) = 29.29 and SineOut 70.71.
    double s45 = std::sqrt(0.5);
    for (TweenCase c : {TweenCase{Ease::Linear, 300, 30}, TweenCase{Ease::Linear, 1000, 100},
                        TweenCase{Ease::SineIn, 500, 100 * (1 - s45)}, TweenCase{Ease::SineOut, 500, 100 * s45},
                        TweenCase{Ease::SineInOut, 500, 50}, TweenCase{Ease::SineInOut, 300, 50 * (1 - std::cos(0.3 * M_PI))},
                        TweenCase{Ease::QuadIn, 500, 25}, TweenCase{Ease::QuadOut, 500, 75}}) {
        SCOPED_TRACE(std::to_string(int(c.ease)) + " at " + std::to_string(c.atMs));
        // A new app for each case starts the clock at 0 and the box at its own place again.
        TestApp t;
        App& app = t.start();
        MovieClip* box = t.place("box");
        int ends = 0;
        app.tweens().run(app, tween::to(box->self(), 1, c.ease, {{Prop::X, 100, std::nullopt}}), [&] { ++ends; });
        app.advanceTo(c.atMs);
        EXPECT_NEAR(box->x, c.x, 1e-4);
        // The end callback runs once the full second has passed, so only the case sampled at 1000
        // ms expects it.
        EXPECT_EQ(ends, c.atMs >= 1000 ? 1 : 0);
    }
}

TEST(RuntimeTweens, StartValueAndOnEnd) {
    TestApp t;
    App& app = t.start();
    MovieClip* box = t.place("box");
    box->alpha = 0.2;
    double endedAt = -1;
    // X is given a start of 60, while alpha has none and begins at the box's current 0.2. After
    // 100 of 400 ms a quarter is done: 60 + 40 / 4 = 70 and 0.2 + 0.8 / 4 = 0.4.
    TweenId id = app.tweens().run(app, tween::to(box->self(), 0.4, Ease::Linear, {{Prop::X, 100, 60.0}, {Prop::Alpha, 1, std::nullopt}}),
                                  [&] { endedAt = app.now(); });
    app.advanceTo(100);
    EXPECT_DOUBLE_EQ(box->x, 70);
    EXPECT_NEAR(box->alpha, 0.4, 1e-9);
    EXPECT_TRUE(app.tweens().running(id));
    app.advanceTo(1000);
    // The callback sees the time the tween ended, not the 1000 ms the clock was sent to.
    EXPECT_EQ(endedAt, 400);
    EXPECT_DOUBLE_EQ(box->x, 100);
    EXPECT_FALSE(app.tweens().running(id));
}

TEST(RuntimeTweens, ParallelEndsWithItsLongestStep) {
    TestApp t;
    App& app = t.start();
    MovieClip* box = t.place("box");
    double endedAt = -1;
    app.tweens().run(app,
                     tween::parallel({tween::to(box->self(), 0.5, Ease::Linear, {{Prop::X, 100, std::nullopt}}),
                                      tween::to(box->self(), 1, Ease::Linear, {{Prop::Y, 100, std::nullopt}})}),
                     [&] { endedAt = app.now(); });
    app.advanceTo(500);
    EXPECT_DOUBLE_EQ(box->x, 100);
    EXPECT_DOUBLE_EQ(box->y, 50);
    // The shorter step is complete here, but the end waits for the one that takes a second.
    EXPECT_EQ(endedAt, -1);
    app.advanceTo(2000);
    EXPECT_EQ(endedAt, 1000);
    EXPECT_DOUBLE_EQ(box->y, 100);
}

TEST(RuntimeTweens, SerialStepsAndFunctionSteps) {
    TestApp t;
    App& app = t.start();
    MovieClip* box = t.place("box");
    std::vector<std::string> log;
    auto mark = [&](const std::string& s) {
        // The text is captured by value because the step runs long after mark has returned and its
        // argument is gone.
        return tween::call([&, s] { log.push_back(s + "@" + std::to_string(int(app.now())) + " x=" + std::to_string(int(box->x))); });
    };
    app.tweens().run(app,
                     tween::serial({mark("start"), tween::to(box->self(), 0.3, Ease::Linear, {{Prop::X, 90, std::nullopt}}),
                                    mark("moved"), tween::to(box->self(), 0.2, Ease::Linear, {{Prop::Y, 100, std::nullopt}}),
                                    mark("done")}),
                     [&] { log.push_back("end@" + std::to_string(int(app.now()))); });
    app.advanceTo(400);
    EXPECT_DOUBLE_EQ(box->y, 50);  // the second tween begins where the first ended
    app.advanceTo(1000);
    // The first call step runs on the first tick, at 100, not at once. It takes no time from the
    // tween behind it, which still counts from 0 and ends at 300; the next one then runs from 300
    // to 500.
    EXPECT_EQ(log, (std::vector<std::string>{"start@100 x=0", "moved@300 x=90", "done@500 x=90", "end@500"}));
}

TEST(RuntimeTweens, OverTicksWithQuadraticEaseInOut) {
    TestApp t;
    App& app = t.start();
    MovieClip* box = t.place("box");
    int ends = 0;
    app.tweens().run(app, tween::overTicks(box->self(), 4, Ease::QuadInOut, {{Prop::X, 100, 0.0}}), [&] { ++ends; });
    std::vector<double> xs;
    for (int i = 1; i <= 5; ++i) {
        app.advanceTo(i * 100);
        xs.push_back(box->x);
    }
    ASSERT_EQ(xs.size(), 5u);
    // With four ticks the progress is 1/4, 1/2, 3/4 and 1. The first half follows 2 * t * t, so
    // 1/4 gives 12.5, and the second half mirrors it, so 3/4 gives 87.5. The fifth tick changes
    // nothing.
    EXPECT_NEAR(xs[0], 12.5, 1e-4);
    EXPECT_NEAR(xs[1], 50, 1e-4);
    EXPECT_NEAR(xs[2], 87.5, 1e-4);
    EXPECT_NEAR(xs[3], 100, 1e-9);
    EXPECT_NEAR(xs[4], 100, 1e-9);
    EXPECT_EQ(ends, 1);
}

TEST(RuntimeTweens, TickStepAfterATimedStepStartsOnTheNextTick) {
    TestApp t;
    App& app = t.start();
    MovieClip* box = t.place("box");
    app.tweens().run(app, tween::serial({tween::to(box->self(), 0.2, Ease::Linear, {{Prop::X, 100, std::nullopt}}),
                                         tween::overTicks(box->self(), 2, Ease::Linear, {{Prop::Y, 100, std::nullopt}})}));
    std::vector<double> ys;
    for (int i = 1; i <= 4; ++i) {
        app.advanceTo(i * 100);
        ys.push_back(box->y);
    }
    // The timed step ends on the tick at 200, and the tick step does not use that same tick: it
    // does its first half at 300 and its second at 400.
    EXPECT_EQ(ys, (std::vector<double>{0, 0, 50, 100}));
}

TEST(RuntimeTweens, TargetGoneMidwayEndsQuietly) {
    TestApp t;
    App& app = t.start();
    MovieClip* box = t.place("box");
    bool ended = false;
    app.tweens().run(app, tween::to(box->self(), 1, Ease::Linear, {{Prop::X, 100, std::nullopt}}), [&] { ended = true; });
    app.advanceTo(200);
    // The box is not read after this line, since removing it may end its life.
    app.root()->removeChild(box);
    app.advanceTo(2000);
    EXPECT_TRUE(ended);  // owned by the app, so it still reports its end
}

TEST(RuntimeSound, PlayFromAPositionAndComplete) {
    TestApp t;
    App& app = t.start();
    auto ch = app.sound().play("beep", 300);  // 1000 ms long
    ASSERT_NE(ch, nullptr);
    double completedAt = -1;
    ch->addListener(EventType::SoundComplete, app, "c", [&](Event&) { completedAt = app.now(); });
    EXPECT_DOUBLE_EQ(ch->position(), 300);
    app.advanceTo(250);
    EXPECT_DOUBLE_EQ(ch->position(), 550);
    // The sound has 700 of its 1000 ms left to play, so at 699 it must not have completed yet.
    app.advanceTo(699);
    EXPECT_EQ(completedAt, -1);
    app.advanceTo(2000);
    EXPECT_EQ(completedAt, 700);
    EXPECT_FALSE(ch->active());
    EXPECT_DOUBLE_EQ(ch->position(), 1000);  // a finished sound stands at its end
    ASSERT_EQ(t.platform.recording().plays().size(), 1u);
    EXPECT_EQ(t.platform.recording().plays()[0].fromMs, 300);
}

TEST(RuntimeSound, StoppedChannelKeepsItsPositionAndNeverCompletes) {
    TestApp t;
    App& app = t.start();
    // Starting at 100 rather than 0 shows that a position counts from the start of the sound:
    // stopped at 500, beep stands at 400.
    app.advanceTo(100);
    auto tune = app.sound().play("tune");
    auto beep = app.sound().play("beep");
    int completes = 0;
    for (auto& ch : {tune, beep}) ch->addListener(EventType::SoundComplete, app, "c", [&](Event&) { ++completes; });
    EXPECT_EQ(t.platform.recording().playingMusic(), "tune");
    app.advanceTo(500);
    beep->stop();
    tune->stop();
    EXPECT_DOUBLE_EQ(beep->position(), 400);
    // This is far past the 1000 ms of beep, so a stopped channel that still completed would be
    // noticed.
    app.advanceTo(10000);
    EXPECT_DOUBLE_EQ(beep->position(), 400);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(t.platform.recording().playingMusic(), "");
    // The stops are recorded in the order they were made, not in the order the sounds were
    // started.
    EXPECT_EQ(t.platform.recording().stops(), (std::vector<std::string>{"beep", "tune"}));
}

TEST(RuntimeSound, CompletesInTimeOrderWithTimers) {
    TestApp t;
    App& app = t.start();
    std::vector<std::string> log;
    auto at = [&](const std::string& what) { log.push_back(what + "@" + std::to_string(int(app.now()))); };
    auto ch = app.sound().play("beep", 350);
    ch->addListener(EventType::SoundComplete, app, "c", [&](Event&) { at("sound"); });
    app.timers().after(app, 640, [&] { at("early"); });
    app.timers().after(app, 660, [&] { at("late"); });
    app.advanceTo(1000);
    // Beep starts at 350 of its 1000 ms, so it completes at 650, between the two timers.
    EXPECT_EQ(log, (std::vector<std::string>{"early@640", "sound@650", "late@660"}));
}

TEST(RuntimeSound, UnknownClassPlaysNothing) {
    TestApp t;
    App& app = t.start();
    // An unknown sound gives a null channel and a line in the trace log that names it; no
    // exception is thrown.
    EXPECT_EQ(app.sound().play("nope"), nullptr);
    EXPECT_FALSE(app.sound().known("nope"));
    EXPECT_NE(app.traceLog().back().find("nope"), std::string::npos);
}

}  // namespace
