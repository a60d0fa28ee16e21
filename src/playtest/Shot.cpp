/*
 * Passes the shot to the SDL renderer when the build has both the SDL define and its screenshot
 * header, and otherwise fails with a message.
 */
#include "Shot.h"

#if defined(GAME_HAS_SDL) && __has_include("runtime/sdl/Screenshot.h")
#include "runtime/sdl/Screenshot.h"
#define PLAYTEST_CAN_SHOOT 1
#endif

namespace playtest {

bool saveShot(rt::App& app, const std::filesystem::path& file, std::string& error) {
#ifdef PLAYTEST_CAN_SHOOT
    return rt::sdl::savePng(app, file.string(), error);
#else
    (void)app;
    error = "shots are not available in this build (no renderer): " + file.string() + " not written";
    return false;
#endif
}

}  // namespace playtest
