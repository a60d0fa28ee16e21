#pragma once
#include <memory>
#include <string>

#include <SDL.h>

#include "../App.h"
#include "PointerGestures.h"

namespace rt::sdl {

class SdlRenderer;

// The window and the loop: events in, the app's clock on, and a frame drawn
// and presented only when something that shows changed. Between ticks the
// loop sleeps in the wait for events.
class SdlShell {
public:
    struct Options {
        int width = 1136;
        int height = 640;
        bool fullscreen = false;
        long maxFrames = -1;  // close after this many frame ticks; -1: run until closed
        std::string title = "Escape";
    };

    explicit SdlShell(Options o);
    ~SdlShell();
    SdlShell(const SdlShell&) = delete;
    SdlShell& operator=(const SdlShell&) = delete;

    // Makes the window and its renderer; false with a message when it could not.
    bool open(std::string& error);
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Runs the app until it quits, or for the given number of frame ticks.
    void run(App& app);
    void setMaxFrames(long ticks) { opt_.maxFrames = ticks; }
    long presents() const { return presents_; }  // frames presented so far

private:
    // Handles the events that come until the wall clock reaches `untilMs`.
    void waitForEvents(App& app, double untilMs);
    void present(App& app, SdlRenderer& painter);
    // The window's pixels may be gone: the next frame draws all of it.
    void redrawAll(App& app);
    void handle(App& app, const SDL_Event& e);
    void handleWindow(App& app, const SDL_WindowEvent& w);
    void handleKey(App& app, const SDL_KeyboardEvent& k);
    void gesture(App& app, PointerGestures::Result r);
    void setActive(App& app, bool active);
    Point fromWindow(int x, int y) const;
    Point fromTouch(float x, float y) const;

    Options opt_;
    bool videoInit_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool active_ = true;
    bool sleepsInWait_ = true;  // the video driver waits for events without polling
    long presents_ = 0;
    bool pixelsLost_ = false;
    PointerGestures gestures_;
};

}  // namespace rt::sdl
