#pragma once
#include <cstdint>

#include <SDL.h>

#include "../BitmapData.h"

namespace rt::sdl {

// The pixels of a BitmapData: a plain ARGB surface, so that both the window's
// renderer and the screenshot's software renderer can show it and masked
// copies can work pixel by pixel. `version` rises with every change, so a
// renderer knows when its texture of it is stale.
class BitmapSurface {
public:
    BitmapSurface(int w, int h, bool transparent);
    ~BitmapSurface();
    BitmapSurface(const BitmapSurface&) = delete;
    BitmapSurface& operator=(const BitmapSurface&) = delete;

    // The bitmap's surface, made on first use: clear when transparent, else opaque black.
    static BitmapSurface& of(BitmapData& bmp);
    // Null when nothing was ever done to the bitmap.
    static const BitmapSurface* peek(const BitmapData& bmp);

    SDL_Surface* surface() const { return surface_; }
    uint32_t pixel(int x, int y) const;  // 0xAARRGGBB; 0 outside
    uint64_t version = 0;

private:
    SDL_Surface* surface_;
};

}  // namespace rt::sdl
