// The toolkit's lasting pieces: a socket whose opening is kept for the run,
// a view's step for when it is torn down, and buttons that glow or hide for
// a while. Built on the game's content, on level 0's frame.
#include <gtest/gtest.h>

#include <memory>

#include "level_harness.h"
#include "levels/common/PressButtons.h"
#include "levels/common/Socket.h"
#include "runtime/FilledRect.h"

namespace {

using game::common::SocketSetup;

// Level 0's frame, with views of a test's own classes built on a small symbol.
struct Game : LevelHarness {
    Game() : LevelHarness(20, "mg0") { ticks(3); }
    void wait(double t) { ms(t); }
    // A view of class T on a three-frame symbol holding a hot spot `area`.
    template <class T>
    std::shared_ptr<T> build() {
        auto v = std::make_shared<T>(rt::ClipInit{*app, &symbol, scene(), nullptr, 1});
        scene()->addChild(v);
        return v;
    }

    rt::Symbol symbol = [] {
        rt::Symbol s;
        s.name = "kept";
        s.file = "test";
        s.frames = 3;
        rt::Placement area;
        area.kind = rt::PlacementKind::Rect;
        area.name = "area";
        area.width = area.height = 50;
        area.to = 3;
        s.children.push_back(area);
        return s;
    }();
};

// Opens from frame 2 and rests on frame 3, once the coin is in and it is told to.
template <bool kept>
struct CoinSocket : game::common::Socket {
    explicit CoinSocket(const rt::ClipInit& init) : Socket(init, setup()) { begin(); }
    static SocketSetup setup() {
        return {.item = "g0_coin", .opener = "-", .openFrom = 2, .opened = 3, .openingState = "turning",
                .keptAs = kept ? "test.socket.kept" : ""};
    }
    using Socket::open;
};

TEST(ToolkitKept, AKeptOpeningComesBackOpenOnTheNextVisitAndGoesByItsOwnName) {
    Game g;
    g.hold("g0_coin");
    auto first = g.build<CoinSocket<true>>();
    ASSERT_EQ(first->state(), "wait");
    g.app->tap(first->child("area"));
    ASSERT_EQ(first->state(), "ready");
    EXPECT_EQ(g.root()->getData("test.socket.kept", false), false);
    first->open();
    EXPECT_EQ(first->state(), "turning");
    EXPECT_EQ(g.root()->getData("test.socket.kept", false), true);  // kept as soon as it starts
    g.wait(200);
    EXPECT_EQ(first->state(), "opened");
    first->dispose();
    g.scene()->removeChild(first.get());

    auto again = g.build<CoinSocket<true>>();
    EXPECT_EQ(again->state(), "opened");
    EXPECT_EQ(again->currentFrame(), 3);
}

TEST(ToolkitKept, WithoutAKeyASocketComesBackReadyAsBefore) {
    Game g;
    g.hold("g0_coin");
    auto first = g.build<CoinSocket<false>>();
    g.app->tap(first->child("area"));
    first->open();
    g.wait(200);
    ASSERT_EQ(first->state(), "opened");
    first->dispose();
    g.scene()->removeChild(first.get());
    EXPECT_EQ(g.build<CoinSocket<false>>()->state(), "ready");
}

struct Leaving : game::View {
    using View::View;
    using View::onLeave;
};

TEST(ToolkitKept, ALeaveStepRunsOnceOnTheRootWhenTheViewIsTornDown) {
    Game g;
    struct Case {
        const char* what;
        int steps;     // steps set, each replacing the one before
        bool cleared;  // and then cleared
        int runs;
    };
    const Case cases[] = {{"one step", 1, false, 1}, {"a replaced step", 2, false, 1}, {"a cleared step", 1, true, 0}};
    for (const Case& c : cases) {
        auto view = g.build<Leaving>();
        int runs = 0, latest = 0;
        game::MainGame* seen = nullptr;
        for (int k = 1; k <= c.steps; ++k)
            view->onLeave([&runs, &latest, &seen, k](game::MainGame& root) {
                ++runs;
                latest = k;
                seen = &root;
            });
        if (c.cleared) view->onLeave(nullptr);
        view->dispose();
        view->dispose();  // a second teardown runs nothing more
        g.scene()->removeChild(view.get());
        EXPECT_EQ(runs, c.runs) << c.what;
        if (c.runs) {
            EXPECT_EQ(latest, c.steps) << c.what;
            EXPECT_EQ(seen, g.root()) << c.what;
        }
    }
}

TEST(ToolkitKept, AButtonGlowsOrHidesForAWhileThenComesBack) {
    Game g;
    auto view = g.build<Leaving>();
    auto button = std::make_shared<rt::FilledRect>(*g.app, 10, 10, 0xFF000000);
    button->name = "b";
    button->alpha = 0.5;
    view->addChild(button);

    game::common::PressButtons::glow(*view, "b", 200, 0.5);
    EXPECT_EQ(button->alpha, 1);
    EXPECT_FALSE(button->mouseEnabled);
    g.wait(150);
    EXPECT_EQ(button->alpha, 1);
    g.wait(100);
    EXPECT_EQ(button->alpha, 0.5);
    EXPECT_TRUE(button->mouseEnabled);

    game::common::PressButtons::blink(*view, "b", 200);
    EXPECT_FALSE(button->visible);
    g.wait(250);
    EXPECT_TRUE(button->visible);

    // A view gone before the time is up takes the step back with it.
    game::common::PressButtons::blink(*view, "b", 200);
    view->dispose();
    g.scene()->removeChild(view.get());
    g.wait(250);
    EXPECT_FALSE(button->visible);
}

}  // namespace
