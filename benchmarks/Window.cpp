/*
 * Opens an offscreen window, then puts the platform and the game on it; if opening fails neither
 * is made, so opened() must be checked before game() or loop().
 */
#include "Window.h"

#include <cstdlib>

namespace bench {

void useOffscreenDevices() {
    // The final 0 keeps a value already set.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

Window::Window(int width, int height) {
    useOffscreenDevices();
    rt::sdl::SdlShell::Options o;
    o.width = width, o.height = height;
    shell_ = std::make_unique<rt::sdl::SdlShell>(o);
    opened_ = shell_->open(error_);
    if (!opened_) return;
    auto content = loadGame();
    platform_ = std::make_unique<rt::sdl::SdlPlatform>(content->dir, width, height);
    platform_->attachWindow(shell_->window(), shell_->renderer());
    game_ = std::make_unique<Game>(*platform_, content);
}

void Window::loop(long ticks) {
    shell_->setMaxFrames(ticks);
    shell_->run(game_->app());
}

}  // namespace bench
