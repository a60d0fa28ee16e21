// The window loop under offscreen video: SDL's events reach the app as taps,
// swipes, keys, resizes and lifecycle events.
#ifdef GAME_HAS_SDL
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "runtime/App.h"
#include "runtime/ContentLoader.h"
#include "runtime/headless/HeadlessPlatform.h"
#include "runtime/sdl/SdlShell.h"

namespace {
namespace fs = std::filesystem;

// Each test queues made-up SDL events with the static helpers and then calls shell->run, which
// handles the queue and returns after three frames. Listeners on the stage copy what arrives into
// seen, and the test compares those copies with what it pushed. Nothing reaches the app before
// run, so events are pushed first and checked after.
class SdlShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 keeps a value already in the environment, so a caller can pick
        // another driver. SDL reads these when video and renderer start, so they must be set
        // before the shell opens.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);  // the GL stack would leak at exit
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
        content = std::make_shared<const rt::Content>(rt::ContentLoader::load(fs::path(FIXTURES_DIR) / "sdl/game.json"));
        rt::sdl::SdlShell::Options o;
        o.maxFrames = 3;
        shell = std::make_unique<rt::sdl::SdlShell>(o);
        std::string error;
        opened = shell->open(error);
        // The skip returns from SetUp here and the test body does not run, but TearDown still
        // does, with app null.
        if (!opened) GTEST_SKIP() << "no offscreen video: " << error;
        app = std::make_unique<rt::App>(platform, content, registry);
        app->start();
        // Left in the queue, these events would be handled by the test's first run and could add a
        // resize or lifecycle event to seen.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // what opening the window said
        rt::Stage& st = app->stage();
        for (auto type : {rt::EventType::Tap, rt::EventType::Swipe, rt::EventType::KeyDown, rt::EventType::Activate,
                          rt::EventType::Deactivate, rt::EventType::Resize})
            st.addListener(type, st, "test", [this](rt::Event& e) { seen.push_back(e); });
    }
    void TearDown() override {
        app.reset();
        shell.reset();
    }

    // Motion and button events keep x and y in different members of SDL's event union, so the type
    // decides which one is filled. SDL_PushEvent copies the event, so the local may go.
    static void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x, e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    // The release lands 3 right of and 2 below the press, (625, 125) to (628, 127), so a tap has
    // to put up with a slightly unsteady hand.
    static void click(int x, int y) {
        mouse(SDL_MOUSEBUTTONDOWN, x, y);
        mouse(SDL_MOUSEBUTTONUP, x + 3, y + 2);
    }
    static void window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    }
    static void key(SDL_Keycode k, Uint16 mod = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
    // Copies the events of one type in the order they arrived.
    std::vector<rt::Event> of(rt::EventType t) const {
        std::vector<rt::Event> out;
        for (auto& e : seen)
            if (e.type == t) out.push_back(e);
        return out;
    }

    rt::headless::HeadlessPlatform platform;
    rt::ClassRegistry registry;
    std::shared_ptr<const rt::Content> content;
    std::unique_ptr<rt::sdl::SdlShell> shell;
    std::unique_ptr<rt::App> app;
    bool opened = false;
    // The events are copies, but their target pointers lead into the app's display tree and are
    // good only while that app lives.
    std::vector<rt::Event> seen;
};

TEST_F(SdlShellTest, ClicksAndDragsBecomeTapsAndSwipes) {
    click(625, 125);  // inside the clipped child
    click(675, 175);  // outside its clip: nothing there but the stage
    mouse(SDL_MOUSEBUTTONDOWN, 100, 500);
    mouse(SDL_MOUSEMOTION, 200, 505);
    mouse(SDL_MOUSEBUTTONUP, 300, 510);
    // 80 pixels to the left with no motion event between: press and release alone must be enough
    // for a swipe.
    mouse(SDL_MOUSEBUTTONDOWN, 500, 500);
    mouse(SDL_MOUSEBUTTONUP, 420, 500);
    shell->run(*app);
    auto taps = of(rt::EventType::Tap);
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_EQ(taps[0].target->name, "window");
    EXPECT_EQ(taps[1].target, &app->stage());
    auto swipes = of(rt::EventType::Swipe);
    ASSERT_EQ(swipes.size(), 2u);
    // The offset gives the direction, not the distance: 200 pixels to the right read as 1, 80 to
    // the left as -1.
    EXPECT_EQ(swipes[0].offsetX, 1);
    EXPECT_EQ(swipes[1].offsetX, -1);
    EXPECT_FALSE(app->quit());
    EXPECT_GT(app->now(), 0);
}

TEST_F(SdlShellTest, KeysMapToBackExitAndMenu) {
    struct Case {
        SDL_Keycode k;
        Uint16 mod;
        // False where the key must raise no event; such a case is left out of the expected list,
        // so five cases give four keys.
        bool sent;
        rt::Key want;
    } cases[] = {
        {SDLK_F10, 0, true, rt::Key::Menu},
        {SDLK_MENU, 0, true, rt::Key::Menu},
        {SDLK_APPLICATION, 0, true, rt::Key::Menu},
        {SDLK_q, 0, false, rt::Key::Back},  // a plain q is no exit
        {SDLK_q, KMOD_LCTRL, true, rt::Key::Exit},
    };
    for (auto& c : cases) key(c.k, c.mod);
    shell->run(*app);
    auto keys = of(rt::EventType::KeyDown);
    std::vector<rt::Key> want;
    for (auto& c : cases)
        if (c.sent) want.push_back(c.want);
    // The loop below indexes keys by want's size, so a mismatch has to stop the test here.
    ASSERT_EQ(keys.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(keys[i].key, want[i]) << i;
    EXPECT_TRUE(app->quit());  // exit closes unless a listener keeps it
}

TEST_F(SdlShellTest, BackKeyAndClosingTheWindowEndTheLoop) {
    for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        key(k);
        shell->run(*app);
        EXPECT_TRUE(app->quit()) << k;
        ASSERT_FALSE(of(rt::EventType::KeyDown).empty());
        EXPECT_EQ(of(rt::EventType::KeyDown).back().key, rt::Key::Back);
        // A fresh app for each key, since a quit left over from the last one could pass the next
        // check by itself. The SetUp listeners went with the old app, so KeyDown is listened to
        // again below.
        app = std::make_unique<rt::App>(platform, content, registry);
        app->start();
        seen.clear();
        rt::Stage& st = app->stage();
        st.addListener(rt::EventType::KeyDown, st, "test", [this](rt::Event& e) { seen.push_back(e); });
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    shell->run(*app);
    EXPECT_TRUE(app->quit());
}

TEST_F(SdlShellTest, LifecycleAndResizeReachTheApp) {
    // Only changes of state count: of the six events here, the second minimise and the last
    // restore add nothing, which leaves two pairs of Deactivate and Activate.
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_MINIMIZED);  // once is enough
    window(SDL_WINDOWEVENT_RESTORED);
    SDL_Event bg{};
    bg.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&bg);
    bg.type = SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&bg);
    window(SDL_WINDOWEVENT_RESTORED);  // restored from a maximise: still active
    // SDL queues the resize event itself, so this goes through the real window and not through a
    // made-up event.
    SDL_SetWindowSize(shell->window(), 800, 600);
    shell->run(*app);
    std::vector<rt::EventType> life;
    for (auto& e : seen)
        if (e.type == rt::EventType::Activate || e.type == rt::EventType::Deactivate) life.push_back(e.type);
    using T = rt::EventType;
    EXPECT_EQ(life, (std::vector<T>{T::Deactivate, T::Activate, T::Deactivate, T::Activate}));
    ASSERT_FALSE(of(rt::EventType::Resize).empty());
    EXPECT_EQ(app->stage().stageWidth, 800);
    EXPECT_EQ(app->stage().stageHeight, 600);
}

TEST_F(SdlShellTest, PresentsAFrameOnlyWhenSomethingThatShowsChanged) {
    rt::DisplayObject* red = app->root()->find("red", false);
    ASSERT_NE(red, nullptr);
    // Runs three ticks and returns how many of them presented a frame, so a result lies between 0
    // and 3 for one present a tick.
    auto runs = [&] {
        long before = shell->presents();
        shell->run(*app);
        return shell->presents() - before;
    };
    EXPECT_EQ(runs(), 1);  // the first frame
    EXPECT_EQ(runs(), 0);  // a still screen
    long ticks = app->ticks();
    runs();
    EXPECT_EQ(app->ticks() - ticks, 3);  // the loop ticks on while it draws nothing

    // Nothing in the app has changed, but an exposed window has to be painted again, once.
    window(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_EQ(runs(), 1);
    rt::Owner mover;
    // The handler refers to locals of this test while the app lives on until TearDown, so it is
    // taken off again below by the same owner and name.
    app->onTick(mover, "move", [&] { red->x = red->x + 1; });
    EXPECT_EQ(runs(), 3);  // one a tick while it moves
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(runs(), 0);  // nothing is drawn for a hidden window...
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_GE(runs(), 1);  // ...until it shows again
    app->offTick(mover, "move");
    // Uses up a last move not yet drawn, so that the next run starts from a still screen.
    runs();
    EXPECT_EQ(runs(), 0);
}

}  // namespace
#endif
