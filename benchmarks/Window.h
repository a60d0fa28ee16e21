#pragma once
// The window program as the benchmarks run it: an offscreen SDL window with
// the renderer the game picks, the real platform and the game on it.
#include <memory>
#include <string>

#include "GameScreens.h"
#include "runtime/sdl/SdlPlatform.h"
#include "runtime/sdl/SdlShell.h"

namespace bench {

// Offscreen video and silent audio unless the caller chose others.
void useOffscreenDevices();

class Window {
public:
    Window(int width, int height);
    bool opened() const { return opened_; }
    const std::string& error() const { return error_; }
    rt::sdl::SdlShell& shell() { return *shell_; }
    Game& game() { return *game_; }
    // The real loop for a number of frame ticks.
    void loop(long ticks);

private:
    std::unique_ptr<rt::sdl::SdlShell> shell_;
    std::unique_ptr<rt::sdl::SdlPlatform> platform_;
    std::unique_ptr<Game> game_;
    bool opened_ = false;
    std::string error_;
};

}  // namespace bench
