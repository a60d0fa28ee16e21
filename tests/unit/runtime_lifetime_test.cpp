// Object lifetimes: removal while a callback of the object runs, listeners
// identified by (type, owner, tag), and owners whose callbacks must go silent.
// Run under the sanitizers to make the removal cases meaningful.
#include "runtime/FilledRect.h"
#include "runtime_harness.h"

using rttest::TestApp;
using namespace rt;

namespace {

std::shared_ptr<MovieClip> tappable(App& app, const std::string& name) {
    auto c = std::make_shared<MovieClip>(app);
    c->name = name;
    c->addChild(std::make_shared<FilledRect>(app, 50, 50, 0xFF000000));
    return c;
}

// Takes `o` off its parent and keeps using it, as a handler that closes its
// own view does; the object must be freed only once the event is over.
void removeAndTouch(DisplayObject& o) {
    o.parent()->removeChild(&o);
    o.name += " (gone)";
    o.x += 1;
    EXPECT_EQ(o.parent(), nullptr);
}

TEST(RuntimeLifetime, RemovedByItsOwnTapHandler) {
    TestApp t;
    App& app = t.start();
    auto view = tappable(app, "view");
    std::weak_ptr<DisplayObject> weak = view;
    app.root()->addChild(view);
    int rootTaps = 0;
    view->addListener(EventType::Tap, *view, "close", [v = view.get()](Event&) { removeAndTouch(*v); });
    view->addListener(EventType::Tap, *view, "after", [v = view.get()](Event&) { EXPECT_EQ(v->name, "view (gone)"); });
    app.root()->addListener(EventType::Tap, app, "r", [&](Event& e) {
        ++rootTaps;
        EXPECT_EQ(e.target->name, "view (gone)");  // the target is still there for the rest of the rise
    });
    view.reset();
    app.tapAt({10, 10});
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(rootTaps, 1);
    EXPECT_EQ(app.root()->numChildren(), 0);
}

TEST(RuntimeLifetime, RemovedByItsOwnFrameScriptTimerOrTickHook) {
    for (std::string how : {"frame script", "timer", "tick hook", "tween"}) {
        SCOPED_TRACE(how);
        TestApp t;
        App& app = t.start();
        auto film = app.createSymbol("film");
        MovieClip* f = film.get();
        std::weak_ptr<DisplayObject> weak = film;
        app.root()->addChild(film);
        film.reset();
        if (how == "frame script") f->addFrameScript(2, [f] { removeAndTouch(*f); });
        if (how == "timer") app.timers().after(*f, 150, [f] { removeAndTouch(*f); });
        if (how == "tick hook") app.onTick(*f, "t", [f] { removeAndTouch(*f); });
        if (how == "tween") app.tweens().run(*f, tween::call([f] { removeAndTouch(*f); }));
        app.advanceTo(1000);
        EXPECT_TRUE(weak.expired());
        EXPECT_EQ(app.root()->numChildren(), 0);
    }
}

// A child's frame script sends its parent to a frame where the child's span
// has ended: the child is disposed while its own script is still running.
TEST(RuntimeLifetime, ChildScriptThatEndsItsOwnSpan) {
    TestApp t;
    App& app = t.start();
    auto film = app.createSymbol("film");
    film->stop();
    app.root()->addChild(film);
    auto* keep = film->childAs<MovieClip>("keep");
    std::weak_ptr<DisplayObject> weak = keep->self();
    bool secondRan = false;
    keep->addFrameScript(2, [f = film.get(), keep] {
        f->gotoAndStop(5);
        EXPECT_TRUE(keep->disposed());
        keep->name = "still here";
    });
    keep->addFrameScript(2, *app.root(), [&] { secondRan = true; });  // its clip is gone: skipped
    app.advanceTo(100);  // keep plays to frame 2
    EXPECT_FALSE(secondRan);
    EXPECT_EQ(film->child("keep"), nullptr);
    EXPECT_TRUE(weak.expired());
}

TEST(RuntimeLifetime, SameListenerTwiceRunsOnce) {
    TestApp t;
    App& app = t.start();
    auto a = tappable(app, "a");
    app.root()->addChild(a);
    int runs = 0, other = 0, ticks = 0;
    for (int i = 0; i < 2; ++i) {
        a->addListener(EventType::Tap, app, "h", [&](Event&) { ++runs; });
        app.onTick(app, "tick", [&] { ++ticks; });
    }
    a->addListener(EventType::Tap, app, "other tag", [&](Event&) { ++other; });
    a->addListener(EventType::Tap, *a, "h", [&](Event&) { ++other; });  // another owner
    EXPECT_EQ(a->listenerCount(EventType::Tap), 3);
    app.tap(a.get());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(other, 2);
    app.advanceTo(100);
    EXPECT_EQ(ticks, 1);
    app.offTick(app, "tick");
    app.advanceTo(200);
    EXPECT_EQ(ticks, 1);
}

// Everything a view starts dies with it, whether code disposes it or the
// timeline takes it off; here a grandchild of the leaving child owns it all.
TEST(RuntimeLifetime, DisposedOwnerNeverRunsAgain) {
    TestApp t;
    App& app = t.start();
    auto film = app.createSymbol("film");
    film->stop();
    app.root()->addChild(film);
    DisplayObject* owner = film->childAs<MovieClip>("keep")->child("lamp");
    ASSERT_NE(owner, nullptr);
    std::vector<std::string> ran;
    app.stage().addListener(EventType::Tap, *owner, "l", [&](Event&) { ran.push_back("listener"); });
    app.timers().after(*owner, 100, [&] { ran.push_back("timer"); });
    TimerId repeat = app.timers().every(*owner, 100, [&] { ran.push_back("repeat"); });
    app.onTick(*owner, "t", [&] { ran.push_back("tick"); });
    app.tweens().run(*owner, tween::to(film->self(), 1, Ease::Linear, {{Prop::Alpha, 0, std::nullopt}}), [&] { ran.push_back("tween end"); });
    film->addFrameScript(6, *owner, [&] { ran.push_back("frame script"); });
    auto channel = app.sound().play("beep");
    channel->addListener(EventType::SoundComplete, *owner, "s", [&](Event&) { ran.push_back("sound"); });

    film->gotoAndStop(5);  // "keep" leaves, and its lamp with it
    EXPECT_TRUE(owner->disposed());
    EXPECT_FALSE(app.timers().pending(repeat));
    app.tapAt({390, 290});
    app.advanceTo(3000);
    film->gotoAndStop(6);
    EXPECT_EQ(ran, std::vector<std::string>{});
    EXPECT_DOUBLE_EQ(film->alpha, 1);  // the tween was stopped before its first step
}

TEST(RuntimeLifetime, CancelledOrRemovedCallbacksStaySilent) {
    TestApp t;
    App& app = t.start();
    MovieClip* root = app.root();
    int timer = 0, tw = 0, script = 0;
    TimerId id = app.timers().after(*root, 100, [&] { ++timer; });
    TweenId tid = app.tweens().run(*root, tween::call([&] { ++tw; }));
    auto film = app.createSymbol("film");
    film->stop();
    root->addChild(film);
    film->addFrameScript(2, *root, [&] { ++script; });
    app.timers().cancel(id);
    app.tweens().cancel(tid);
    film->removeFrameScript(2, *root);
    app.advanceTo(500);
    film->gotoAndStop(2);
    EXPECT_EQ(timer + tw + script, 0);
}

}  // namespace
