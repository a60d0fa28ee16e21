/*
 * Opens a window with a renderer and runs an app in it until the app quits, a stop signal arrives
 * or the tick limit is reached. Each turn of the loop handles the queued events, moves the app's
 * time on, presents a frame if something changed, then waits for events until the next due time.
 * Mouse, touch, key and window events become calls on the app, pointer positions being scaled to
 * renderer pixels first. `open()` has to succeed before `run()`, which draws through the renderer
 * made there.
 */
#include "SdlShell.h"

#include "StopSignals.h"

#include <cmath>
#include <string>

#include "FrameClock.h"
#include "SdlRenderer.h"

namespace rt::sdl {

namespace {

// Milliseconds since SDL started, not the time of day, so only differences between readings mean
// anything.
double wallMs() { return static_cast<double>(SDL_GetTicks64()); }

// The desktop draws with the software renderer unless told otherwise
// (SDL_RENDER_DRIVER): the game redraws little, and a software GL stack would
// cost a hundred megabytes and more CPU than it saves. Phones have a GPU.
SDL_Renderer* makeRenderer(SDL_Window* w) {
    // Index -1 with no flags leaves the choice to SDL, which follows the hint. If the driver asked
    // for fails, the null goes back to `open()`, which tries the software renderer.
    if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER); asked && *asked) return SDL_CreateRenderer(w, -1, 0);
#if defined(__ANDROID__) || defined(__IPHONEOS__)
    if (SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) return r;
#endif
    return SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

SdlShell::SdlShell(Options o) : opt_(std::move(o)) {}

// The renderer goes before the window it draws to. Each step has its own test because `open()` may
// have stopped halfway.
SdlShell::~SdlShell() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A failure returns at once and leaves what was already made to the destructor.
bool SdlShell::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    // Set before anything else can fail, so that the destructor balances the initialisation even
    // when no window comes up.
    videoInit_ = true;
    // The software renderer presents through the window's own framebuffer;
    // asking SDL to check for a faster GL one would load the GL stack.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    // Without a real display the driver's wait for events polls every
    // millisecond: sleep instead, nothing but the app itself sends events.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    sleepsInWait_ = driver != "offscreen" && driver != "dummy";
    Uint32 flags = SDL_WINDOW_RESIZABLE | (opt_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(opt_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opt_.width,
                               opt_.height, flags);
    if (!window_) {
        error = std::string("no window: ") + SDL_GetError();
        return false;
    }
    renderer_ = makeRenderer(window_);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = std::string("no renderer: ") + SDL_GetError();
        return false;
    }
    return true;
}

void SdlShell::run(App& app) {
    SdlRenderer painter(renderer_, [&app](const std::string& line) { app.trace(line); });
    FrameClock clock(wallMs() - app.now());
    // The limit counts from here, not from the app's first tick: with 100 ticks already done and
    // `maxFrames` 60, the loop ends at 160 or more, since one advance may pass several ticks.
    long firstTick = app.ticks();
    while (!stopSignalled()) {
        waitForEvents(app, 0);  // what came while drawing
        if (app.quit()) break;
        app.advanceTo(clock.appTime(wallMs(), app.now(), app.tickMs()));
        // Advancing the app may make it quit, and then no further frame is drawn.
        if (app.quit()) break;
        // Hidden or in the background: drawn when it shows again.
        if (active_ && app.screenChanged()) present(app, painter);
        if (opt_.maxFrames >= 0 && app.ticks() - firstTick >= opt_.maxFrames) break;
        waitForEvents(app, clock.wallAt(app.nextDue()));
        if (app.quit()) break;
    }
}

// Both marks are needed: the first makes `run()` present at all, the second makes that frame a
// full one. The second is a flag because the painter lives inside `run()`, out of reach of the
// event handlers; it stays set while the app is inactive.
void SdlShell::redrawAll(App& app) {
    app.markScreenChanged();
    pixelsLost_ = true;
}

void SdlShell::present(App& app, SdlRenderer& painter) {
    if (pixelsLost_) painter.invalidate();
    pixelsLost_ = false;
    painter.renderStage(app.stage());
    SDL_RenderPresent(renderer_);
    app.screenPresented();
    ++presents_;
}

// The time left is worked out anew for each event, so a stream of events does not push the
// deadline back. A deadline already past, such as 0, just empties the queue without waiting.
void SdlShell::waitForEvents(App& app, double untilMs) {
    SDL_Event e;
    for (;;) {
        double left = untilMs - wallMs();
        // Rounded up, as a fraction cut to 0 would end the wait early and make the loop spin: 6.67
        // ms left waits 7.
        int timeout = left > 0 ? static_cast<int>(std::ceil(left)) : 0;
        bool got;
        if (timeout > 0 && !sleepsInWait_) {
            // Events that come during this sleep are handled after it, the first by this poll and
            // the others by the next rounds.
            SDL_Delay(static_cast<Uint32>(timeout));
            got = SDL_PollEvent(&e);
        } else {
            got = timeout > 0 ? SDL_WaitEventTimeout(&e, timeout) : SDL_PollEvent(&e);
        }
        if (!got) return;
        handle(app, e);
        if (app.quit() || stopSignalled()) return;
    }
}

// Mouse events count in window units, which may differ from pixels: with a window 1136 wide and an
// output of 2272, x = 100 becomes 200. The sizes start at 1 and the divisor is kept at 1 or more,
// so there is no division by zero.
Point SdlShell::fromWindow(int x, int y) const {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    return {x * static_cast<double>(pw) / std::max(1, ww), y * static_cast<double>(ph) / std::max(1, wh)};
}

// SDL gives touches as fractions of the window, so 0.5 across an output of 1136 pixels is 568.
Point SdlShell::fromTouch(float x, float y) const {
    int pw = 1, ph = 1;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    return {x * static_cast<double>(pw), y * static_cast<double>(ph)};
}

void SdlShell::gesture(App& app, PointerGestures::Result r) {
    if (r.kind == PointerGestures::Result::Tap) app.tapAt(r.at);
    else if (r.kind == PointerGestures::Result::Swipe) app.swipe(r.offsetX);
}

// `active_` starts true, so the first call with an effect is a deactivation, and from then on the
// app's two calls alternate.
void SdlShell::setActive(App& app, bool active) {
    if (active == active_) return;  // restore after maximise, a second foreground: once is enough
    active_ = active;
    if (active) app.activate();
    else app.deactivate();
}

void SdlShell::handle(App& app, const SDL_Event& e) {
    // The mouse that SDL makes up from touches would count each touch twice.
    constexpr long kMouse = -1;
    switch (e.type) {
        // Only a request: the loop goes on until `app.quit()` is true.
        case SDL_QUIT: app.requestExit(); break;
        case SDL_APP_WILLENTERBACKGROUND: setActive(app, false); break;
        case SDL_APP_DIDENTERFOREGROUND: setActive(app, true); break;
        case SDL_WINDOWEVENT: handleWindow(app, e.window); break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: redrawAll(app); break;
        case SDL_KEYDOWN: handleKey(app, e.key); break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                gestures_.press(kMouse, fromWindow(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) gestures_.move(kMouse, fromWindow(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                gesture(app, gestures_.release(kMouse, fromWindow(e.button.x, e.button.y)));
            break;
        case SDL_FINGERDOWN: gestures_.press(static_cast<long>(e.tfinger.fingerId), fromTouch(e.tfinger.x, e.tfinger.y)); break;
        case SDL_FINGERMOTION: gestures_.move(static_cast<long>(e.tfinger.fingerId), fromTouch(e.tfinger.x, e.tfinger.y)); break;
        case SDL_FINGERUP:
            gesture(app, gestures_.release(static_cast<long>(e.tfinger.fingerId), fromTouch(e.tfinger.x, e.tfinger.y)));
            break;
        default: break;
    }
}

void SdlShell::handleWindow(App& app, const SDL_WindowEvent& w) {
    switch (w.event) {
        // The window's pixels may be gone: all of it is drawn again.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED: redrawAll(app); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // The event carries window units; they stand in only until the renderer's size in
            // pixels replaces them.
            int pw = w.data1, ph = w.data2;
            SDL_GetRendererOutputSize(renderer_, &pw, &ph);
            app.resize(pw, ph);
            redrawAll(app);
            break;
        }
        case SDL_WINDOWEVENT_MINIMIZED: setActive(app, false); break;
        case SDL_WINDOWEVENT_RESTORED:
            redrawAll(app);
            setActive(app, true);
            break;
        default: break;
    }
}

void SdlShell::handleKey(App& app, const SDL_KeyboardEvent& k) {
    // A key held down counts once, so holding Escape does not go back several times.
    if (k.repeat) return;
    SDL_Keycode c = k.keysym.sym;
    if (c == SDLK_ESCAPE || c == SDLK_AC_BACK) app.key(Key::Back);
    else if (c == SDLK_q && (k.keysym.mod & KMOD_CTRL)) app.key(Key::Exit);
    else if (c == SDLK_MENU || c == SDLK_APPLICATION || c == SDLK_F10) app.key(Key::Menu);
}

}  // namespace rt::sdl
