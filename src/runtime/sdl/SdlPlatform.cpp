/*
 * Answers the runtime's questions about the machine through SDL: where to save, how large stage
 * and screen are, which language to use. The stage size falls back from renderer to window to the
 * constructor's values, so it can be asked before a window is attached.
 */
#include "SdlPlatform.h"

#include <cstdlib>
#include <iostream>

namespace rt::sdl {

SdlPlatform::SdlPlatform(std::filesystem::path contentDir, int width, int height)
    : sound_(contentDir), bitmaps_(contentDir), width_(width), height_(height) {
    const char* t = std::getenv("GAME_TRACE");
    tracing_ = t && std::string(t) == "1";
}

std::filesystem::path SdlPlatform::dataDir() {
    if (!dataDir_.empty()) return dataDir_;
    // SDL hands over ownership of the string, so it is copied and then freed. The folder is kept,
    // and later calls return the same one.
    if (char* p = SDL_GetPrefPath("escaperooms", "game")) {
        dataDir_ = p;
        SDL_free(p);
    } else {
        std::cerr << "no folder for saved progress (" << SDL_GetError() << "), using the current one\n";
        dataDir_ = std::filesystem::current_path();
    }
    return dataDir_;
}

DeviceFacts SdlPlatform::facts() {
    DeviceFacts f;
    f.stageWidth = width_, f.stageHeight = height_;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &f.stageWidth, &f.stageHeight);
    else if (window_) SDL_GetWindowSize(window_, &f.stageWidth, &f.stageHeight);
    f.fullScreenWidth = f.stageWidth;
    // A negative index means SDL could not tell, and display 0 is asked instead. If no mode is
    // found either, the full width stays the stage width.
    int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    SDL_DisplayMode mode;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.w > 0)
        f.fullScreenWidth = mode.w;
    f.language = preferredLanguage();
    return f;
}

std::string SdlPlatform::preferredLanguage() {
    std::string lang = "en";
    if (SDL_Locale* list = SDL_GetPreferredLocales()) {
        // SDL ends the list with an entry whose language is null, so an empty list is caught here
        // and leaves "en".
        if (list[0].language && *list[0].language) {
            lang = list[0].language;
            if (list[0].country && *list[0].country) lang += std::string("-") + list[0].country;
        }
        SDL_free(list);
    }
    return lang;
}

bool SdlPlatform::openUrl(const std::string& url) {
    // Only web addresses, and never through a shell.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
    return SDL_OpenURL(url.c_str()) == 0;
}

void SdlPlatform::trace(const std::string& line) {
    if (tracing_) std::cerr << line << "\n";
}

}  // namespace rt::sdl
