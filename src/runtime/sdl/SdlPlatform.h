#pragma once
#include <filesystem>
#include <string>

#include <SDL.h>

#include "../Platform.h"
#include "SdlBitmaps.h"
#include "SdlSound.h"

namespace rt::sdl {

// The real platform: sound on SDL_mixer, bitmaps as surfaces, the store in
// the user's preference folder, facts from SDL and the window.
class SdlPlatform : public Platform {
public:
    // `contentDir` is where the sound and art files lie; `size` is the stage
    // size reported until a window is attached.
    SdlPlatform(std::filesystem::path contentDir, int width, int height);
    ~SdlPlatform() override = default;

    SoundBackend& sound() override { return sound_; }
    BitmapBackend& bitmaps() override { return bitmaps_; }
    std::filesystem::path dataDir() override;
    DeviceFacts facts() override;
    bool openUrl(const std::string& url) override;
    void trace(const std::string& line) override;
    std::optional<double> wallMs() override { return static_cast<double>(SDL_GetTicks64()); }

    void attachWindow(SDL_Window* w, SDL_Renderer* r) { window_ = w, renderer_ = r; }
    // "en", "zh-CN": the first of the user's languages, "en" when unknown.
    static std::string preferredLanguage();

private:
    SdlSound sound_;
    SdlBitmaps bitmaps_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_, height_;
    bool tracing_;
    std::filesystem::path dataDir_;
};

}  // namespace rt::sdl
