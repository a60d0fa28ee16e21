#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include <SDL.h>

#include "../Platform.h"

namespace rt::sdl {

// Bitmaps as ARGB surfaces (see BitmapSurface): snapshots drawn through the
// real renderer on a software renderer, fills and masked copies by pixel.
class SdlBitmaps : public BitmapBackend {
public:
    explicit SdlBitmaps(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {}
    ~SdlBitmaps() override;
    SdlBitmaps(const SdlBitmaps&) = delete;
    SdlBitmaps& operator=(const SdlBitmaps&) = delete;

    void draw(BitmapData& dst, DisplayObject& src) override;
    void fillRect(BitmapData& dst, const Rect& r, uint32_t argb) override;
    void copyMasked(BitmapData& dst, const std::string& art, double artW, double artH, Point at, const BitmapData& mask,
                    Point maskOrigin) override;

private:
    SDL_Surface* art(const std::string& file, int w, int h);

    std::filesystem::path contentDir_;
    std::map<std::tuple<std::string, int, int>, SDL_Surface*> art_;  // null: missing
};

}  // namespace rt::sdl
