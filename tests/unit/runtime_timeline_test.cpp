// Timeline clips: child identity across frames, depth, keyframes, labels,
// playing, and the construction order that game classes rely on.
#include <algorithm>

#include "runtime_harness.h"

using rttest::TestApp;
using namespace rt;

namespace {

// Names in the order of children(), which is the depth order with the rearmost first.
std::vector<std::string> childNames(const Container& c) {
    std::vector<std::string> out;
    for (auto& ch : c.children()) out.push_back(ch->name);
    return out;
}

TEST(RuntimeTimeline, ChildSpanningBothFramesKeepsIdentityAndState) {
    TestApp t;
    App& app = t.start();
    MovieClip* film = t.place("film");
    auto* keep = film->childAs<MovieClip>("keep");
    ASSERT_NE(keep, nullptr);
    // These settings differ from what the timeline gives the child, so a rebuilt or reset child
    // would show at once.
    keep->gotoAndStop(2);
    keep->rotation = 30;
    keep->alpha = 0.5;
    keep->visible = false;
    int scriptRuns = 0, taps = 0;
    // The script belongs to the root and the listener too; both must survive the film's move and
    // still fire below.
    keep->addFrameScript(3, *app.root(), [&] { ++scriptRuns; });
    keep->addListener(EventType::Tap, *app.root(), "t", [&](Event&) { ++taps; });

    // Frame 4 is the last of the child's span, so the film must keep the same object and leave the
    // code's settings alone.
    film->gotoAndStop(4);
    EXPECT_EQ(film->child("keep"), keep);
    EXPECT_EQ(keep->currentFrame(), 2);
    EXPECT_FALSE(keep->playing());
    EXPECT_EQ(keep->rotation, 30);
    EXPECT_EQ(keep->alpha, 0.5);
    EXPECT_FALSE(keep->visible);
    keep->gotoAndStop(3);
    EXPECT_EQ(scriptRuns, 1);
    app.tap(keep);
    EXPECT_EQ(taps, 1);

    // Going back within the span keeps it too.
    film->gotoAndStop(1);
    EXPECT_EQ(film->child("keep"), keep);
}

TEST(RuntimeTimeline, ChildWhoseSpanEndsIsDisposedAndFreed) {
    TestApp t;
    App& app = t.start();
    MovieClip* film = t.place("film");
    DisplayObject* keep = film->child("keep");
    // Tells when the last owner lets go of the child, without keeping it alive.
    std::weak_ptr<DisplayObject> weak = keep->self();
    bool fired = false;
    app.timers().after(*keep, 50, [&] { fired = true; });

    film->gotoAndStop(5);
    EXPECT_EQ(film->child("keep"), nullptr);
    // Disposal comes at once but the memory goes later, during the next advance. The raw pointer
    // may be read here and not after advanceTo.
    EXPECT_TRUE(keep->disposed());
    app.advanceTo(200);
    // The timer was due at 50 and the clock went to 200, so it was cancelled along with its owner.
    EXPECT_FALSE(fired);
    EXPECT_TRUE(weak.expired());

    // Coming back into the span builds a new object.
    film->gotoAndStop(2);
    // Only existence is checked, not a different address: the new object may be given the memory
    // of the freed one.
    ASSERT_NE(film->child("keep"), nullptr);
    EXPECT_FALSE(film->child("keep")->disposed());
}

TEST(RuntimeTimeline, ShowingTheShownFrameRebuildsNothing) {
    TestApp t;
    t.start();
    MovieClip* film = t.place("film");
    film->gotoAndStop(3);
    int runs = 0;
    // Added while frame 3 is already shown, so it does not run now, and must not run for the two
    // gotos below either.
    film->addFrameScript(3, [&] { ++runs; });
    std::vector<DisplayObject*> before;
    for (auto& c : film->children()) before.push_back(c.get());
    film->child("mover")->x = 7;  // a keyframed child is not re-posed either

    film->gotoAndStop(3);
    // "mid" begins at frame 3, so going there by label is also going to the shown frame.
    film->gotoAndStop("mid");
    std::vector<DisplayObject*> after;
    for (auto& c : film->children()) after.push_back(c.get());
    // Equal pointers in equal order: no child was replaced or moved.
    EXPECT_EQ(after, before);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(film->child("mover")->x, 7);
}

TEST(RuntimeTimeline, TimelineChildrenKeepAuthoredDepthAmongCodeAddedOnes) {
    TestApp t;
    App& app = t.start();
    MovieClip* film = t.place("film");
    auto extra = std::make_shared<MovieClip>(app);
    extra->name = "extra";
    film->addChild(extra);
    EXPECT_EQ(childNames(*film), (std::vector<std::string>{"bg", "keep", "mover", "jumper", "extra"}));

    film->gotoAndStop(3);
    // New timeline children go to their authored places: "late" between "keep" and "mover", "top"
    // above "jumper" but still below the child added by code.
    EXPECT_EQ(childNames(*film), (std::vector<std::string>{"bg", "keep", "late", "mover", "jumper", "top", "extra"}));
    film->gotoAndStop(6);
    // "keep" and "mover" have ended by frame 6; the child added by code has no span and stays.
    EXPECT_EQ(childNames(*film), (std::vector<std::string>{"bg", "late", "jumper", "top", "extra"}));
    film->gotoAndStop(1);
    EXPECT_EQ(childNames(*film), (std::vector<std::string>{"bg", "keep", "mover", "jumper", "extra"}));
}

// A picked-up picture is taken off its view by code; the timeline must then
// neither touch it again nor put it back while its span lasts.
TEST(RuntimeTimeline, TimelineChildRemovedByCodeIsForgotten) {
    TestApp t;
    App& app = t.start();
    MovieClip* film = t.place("film");
    film->removeChild(film->child("keep"));
    app.advanceTo(10);  // the removed child is freed here

    film->gotoAndStop(2);
    // Frame 2 is still inside the span of "keep", and a timeline that only looked for missing
    // children would build it again here.
    EXPECT_EQ(film->child("keep"), nullptr);
    film->gotoAndStop(3);  // "late" finds its place without the removed one
    EXPECT_EQ(childNames(*film), (std::vector<std::string>{"bg", "late", "mover", "jumper", "top"}));
    film->gotoAndStop(6);  // the span ends: nothing to dispose
    film->gotoAndStop(1);  // a new span: a new object
    EXPECT_NE(film->child("keep"), nullptr);
}

TEST(RuntimeTimeline, KeyframesInterpolateOrHold) {
    TestApp t;
    t.start();
    MovieClip* film = t.place("film");
    // Both pointers are taken once and used through the loop, which stays within frames 1 to 5,
    // where neither child is replaced.
    DisplayObject* mover = film->child("mover");
    DisplayObject* jumper = film->child("jumper");
    struct Case {
        int frame;
        double moverX, moverAlpha, jumperY;
    };
    // "mover" goes from x 0 at frame 1 to 100 at frame 5, so frame 2 gives 100 * 1/4 = 25 and
    // alpha 1 - 1/4 = 0.75. "jumper" holds 0 and jumps to 40 at frame 4. The order runs forwards,
    // then back, so a pose may not depend on the frame before.
    for (Case c : {Case{1, 0, 1, 0}, Case{2, 25, 0.75, 0}, Case{3, 50, 0.5, 0}, Case{5, 100, 0, 40}, Case{4, 75, 0.25, 40},
                   Case{1, 0, 1, 0}}) {
        film->gotoAndStop(c.frame);
        SCOPED_TRACE(c.frame);
        EXPECT_EQ(film->child("mover"), mover);
        EXPECT_DOUBLE_EQ(mover->x, c.moverX);
        EXPECT_DOUBLE_EQ(mover->alpha, c.moverAlpha);
        EXPECT_DOUBLE_EQ(jumper->y, c.jumperY);
    }
    film->gotoAndStop(6);  // after the last key its values hold
    EXPECT_DOUBLE_EQ(jumper->y, 40);
}

TEST(RuntimeTimeline, FramesAndLabels) {
    TestApp t;
    App& app = t.start();
    MovieClip* film = t.place("film");
    EXPECT_EQ(film->currentFrame(), 1);
    EXPECT_EQ(film->totalFrames(), 6);
    // Labels stand at frames 1, 3 and 6; a frame without its own carries the last one before it.
    const char* expected[] = {"start", "start", "mid", "mid", "mid", "end"};
    for (int f = 1; f <= 6; ++f) {
        film->gotoAndStop(f);
        EXPECT_EQ(film->currentLabel(), expected[f - 1]) << "frame " << f;
    }
    film->gotoAndStop("mid");
    EXPECT_EQ(film->currentFrame(), 3);
    // An unknown label moves nothing and leaves a trace line naming it.
    film->gotoAndStop("nowhere");
    EXPECT_EQ(film->currentFrame(), 3);
    EXPECT_NE(app.traceLog().back().find("nowhere"), std::string::npos);
    film->gotoAndStop(99);  // clamped to the timeline
    EXPECT_EQ(film->currentFrame(), 6);
}

TEST(RuntimeTimeline, PlayAdvancesOneFrameATickAndWrapsRunningFrameOne) {
    TestApp t;
    App& app = t.start();  // 10 fps: a tick each 100 ms
    MovieClip* film = t.place("film");
    int frameOneRuns = 0;
    // Frame 1 is already shown, so this waits for the film to come round to it again.
    film->addFrameScript(1, [&] { ++frameOneRuns; });
    film->play();
    app.advanceTo(99);
    EXPECT_EQ(film->currentFrame(), 1);
    app.advanceTo(100);
    EXPECT_EQ(film->currentFrame(), 2);
    // Five ticks after frame 1 give frame 6, the last one. The sixth tick, at 600, wraps to frame
    // 1 and runs its script.
    app.advanceTo(500);
    EXPECT_EQ(film->currentFrame(), 6);
    EXPECT_EQ(frameOneRuns, 0);
    app.advanceTo(600);
    EXPECT_EQ(film->currentFrame(), 1);
    EXPECT_EQ(frameOneRuns, 1);
    film->stop();
    app.advanceTo(1000);
    EXPECT_EQ(film->currentFrame(), 1);
}

TEST(RuntimeTimeline, TicksFollowTheContentFpsExactly) {
    TestApp t;
    // Works on a copy, since the loaded content is shared, and puts it in place before start(),
    // which builds the app from it.
    auto c = std::make_shared<Content>(*t.content);
    c->fps = 30;
    t.content = c;
    App& app = t.start();
    app.advanceTo(1000);
    EXPECT_EQ(app.ticks(), 30);
    app.advanceTo(10000);
    // Ticks must not be rounded to whole milliseconds: at 33 ms each, 10000 ms would give 303
    // ticks and not 300.
    EXPECT_EQ(app.ticks(), 300);
}

TEST(RuntimeTimeline, GotoInsideAFrameScriptRunsTheTargetFramesScript) {
    TestApp t;
    App& app = t.start();
    MovieClip* film = t.place("film");
    std::vector<std::string> log;
    film->addFrameScript(2, [&] {
        log.push_back("2");
        film->gotoAndStop(5);
    });
    film->addFrameScript(2, *app.root(), [&] { log.push_back("2 late"); });  // frame was left: skipped
    film->addFrameScript(5, [&] { log.push_back("5"); });
    film->play();
    // The tick at 100 shows frame 2, whose script jumps to 5 and stops there, so the ticks at 200
    // and 300 change nothing.
    app.advanceTo(300);
    EXPECT_EQ(log, (std::vector<std::string>{"2", "5"}));
    EXPECT_EQ(film->currentFrame(), 5);
}

TEST(RuntimeTimeline, OneFrameScriptPerFrameAndOwner) {
    TestApp t;
    App& app = t.start();
    MovieClip* film = t.place("film");
    std::string ran;
    film->addFrameScript(2, [&] { ran += "a"; });
    film->addFrameScript(2, [&] { ran += "b"; });  // replaces "a"
    // Another owner adds a script and does not replace one, so both run, in the order "b" then
    // "r".
    film->addFrameScript(2, *app.root(), [&] { ran += "r"; });
    film->gotoAndStop(2);
    EXPECT_EQ(ran, "br");
}

// Test classes for the construction order; they write what they see to a log.
struct Log {
    std::vector<std::string> lines;
};

// Also takes pointers, such as the result of child(), where null reads "no".
std::string yes(bool b) { return b ? "yes" : "no"; }

class TestLid : public MovieClip {
public:
    // The clip's own children exist and its parent is set when this body runs, but the parent's
    // child list does not hold it yet. That is why the frame script, which runs later, does the
    // childIndex check; without a parent it says "no".
    TestLid(const ClipInit& i, Log& log) : MovieClip(i) {
        std::string parentName = parent() ? parent()->name : "-";
        log.lines.push_back("lid ctor parent=" + parentName + " grand=" + yes(parent() && parent()->parent()) +
                            " knob=" + yes(child("knob")));
        addFrameScript(1, [this, &log] { log.lines.push_back("lid frame1 inserted=" + yes(parent() && parent()->childIndex(this) >= 0)); });
    }
};

class TestOpener : public MovieClip {
public:
    TestOpener(const ClipInit& i, Log& log) : MovieClip(i) {
        addFrameScript(1, [&log] { log.lines.push_back("opener frame1"); });
        addFrameScript(2, [this, &log] { log.lines.push_back("opener open hinge=" + yes(child("hinge"))); });
        // Leaves frame 1 before its script has run, so "opener frame1" never reaches the log; the
        // script of frame 2, labelled "open", writes instead.
        gotoAndStop("open");
    }
};

class TestHolder : public MovieClip {
public:
    // Runs after the children are built and after the clip has been given its place, hence both
    // "yes" and x=10 in the expected log.
    TestHolder(const ClipInit& i, Log& log) : MovieClip(i) {
        log.lines.push_back("holder ctor lid=" + yes(child("lid")) + " opener=" + yes(child("opener")) +
                            " x=" + std::to_string(int(x)));
        addFrameScript(1, [&log] { log.lines.push_back("holder frame1"); });
    }
};

// Binds the fixture's class names to the test classes. It must be called before start(), which
// builds the clips through these factories, all writing to the one log.
void registerTestClasses(ClassRegistry& reg, Log& log) {
    reg.add("TestLid", [&log](const ClipInit& i) { return std::make_shared<TestLid>(i, log); });
    reg.add("TestOpener", [&log](const ClipInit& i) { return std::make_shared<TestOpener>(i, log); });
    // Bound through its base: the symbol's own class has no factory.
    reg.add("TestBase", [&log](const ClipInit& i) { return std::make_shared<TestHolder>(i, log); });
}

TEST(RuntimeTimeline, ConstructionOrderOfClassedClips) {
    TestApp t("classes.json");
    Log log;
    registerTestClasses(t.registry, log);
    // An empty text means no complaint: a class reached only through its registered base passes as
    // well.
    EXPECT_EQ(t.registry.check(*t.content), "");
    App& app = t.start();
    // Children are finished before their parent and one after another: the lid runs its frame 1
    // before the opener is built, and the holder comes last.
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "lid ctor parent=h1 grand=yes knob=yes",
                             "lid frame1 inserted=yes",
                             "opener open hinge=yes",
                             "holder ctor lid=yes opener=yes x=10",
                             "holder frame1",
                         }));
    auto* holder = app.root()->childAs<TestHolder>("h1");
    ASSERT_NE(holder, nullptr);
    // The name is the symbol's own class, though the factory was found under "TestBase".
    EXPECT_EQ(holder->className(), "TestHolder");
    EXPECT_NE(holder->childAs<TestLid>("lid"), nullptr);
    auto* opener = holder->childAs<TestOpener>("opener");
    ASSERT_NE(opener, nullptr);
    EXPECT_EQ(opener->currentLabel(), "open");

    // Drops the start-up lines, so the counts below cover only what playing brings.
    log.lines.clear();
    app.advanceTo(1000);  // the lid plays through its frames and wraps; the opener stays
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "lid frame1 inserted=yes"), 3);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "opener open hinge=yes"), 0);
}

// A root class hooks the loader from its constructor; the load events come
// after its frame-1 script, so a loading screen sees them.
class TestRoot : public MovieClip {
public:
    // Adding listeners this early works because the load events come only after start-up has run
    // frame 1; they belong to the clip itself.
    TestRoot(const ClipInit& i, Log& log) : MovieClip(i) {
        i.app.loader().addListener(EventType::LoadProgress, *this, "p", [&log](Event& e) {
            log.lines.push_back("progress " + yes(e.bytesTotal > 0 && e.bytesLoaded == e.bytesTotal));
        });
        i.app.loader().addListener(EventType::LoadComplete, *this, "c", [&log](Event&) { log.lines.push_back("complete"); });
        addFrameScript(1, [&log] { log.lines.push_back("root frame1"); });
    }
};

TEST(RuntimeTimeline, LoadEventsFollowTheRootsFrameOne) {
    TestApp t("classes.json");
    Log log;
    auto c = std::make_shared<Content>(*t.content);
    // Gives the stage symbol a class of its own in the copied content; at() throws if the fixture
    // has no such symbol.
    c->symbols.at("stagehand").cls = "TestRoot";
    t.content = c;
    t.registry.add("TestRoot", [&log](const ClipInit& i) { return std::make_shared<TestRoot>(i, log); });
    App& app = t.start();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"root frame1", "progress yes", "complete"}));
    EXPECT_EQ(app.root()->name, "root");
    EXPECT_NE(dynamic_cast<TestRoot*>(app.root()), nullptr);
}

TEST(RuntimeTimeline, CreateSymbolBuildsItsClassAndRunsFrameOne) {
    TestApp t("classes.json");
    Log log;
    registerTestClasses(t.registry, log);
    App& app = t.start();
    log.lines.clear();
    auto lid = app.createSymbol("lid");
    EXPECT_NE(dynamic_cast<TestLid*>(lid.get()), nullptr);
    // A symbol created by code has no parent, yet its constructor and its frame 1 script both run
    // before createSymbol returns.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"lid ctor parent=- grand=no knob=yes", "lid frame1 inserted=no"}));
    auto none = app.createSymbol("missing");  // a plain empty clip and a trace line
    EXPECT_EQ(none->numChildren(), 0);
    EXPECT_NE(app.traceLog().back().find("missing"), std::string::npos);
}

}  // namespace
