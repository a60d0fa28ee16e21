#pragma once
#include <cstdint>

#include <SDL.h>

#include "../BitmapData.h"

namespace rt::sdl {

// The pixels of a BitmapData: a plain ARGB surface, so that both the window's
// renderer and the screenshot's software renderer can show it and masked
// copies can work pixel by pixel. The bitmap's `version` rises with every
// change, so a renderer knows when its texture of it is stale.
//
// It also keeps where its changes fell, so that a layer redrawn each tick
// costs what its few sparkles cover, not its whole size: `inked` bounds what
// may be visible (a clear to transparent empties it), and `damage` bounds
// every change since the bitmap's version was `damageFrom`.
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
    const SDL_Rect& inked() const { return inked_; }
    const SDL_Rect& damage() const { return damage_; }
    uint64_t damageFrom() const { return damageFrom_; }

    // Records a change of the pixels in `r`; `clears` when it left them transparent.
    void changed(const SDL_Rect& r, bool clears);
    // A consumer took every change up to this version: damage counts anew.
    void takeDamage(uint64_t version);

private:
    SDL_Surface* surface_;
    bool transparent_;
    SDL_Rect inked_{0, 0, 0, 0};
    SDL_Rect damage_{0, 0, 0, 0};
    uint64_t damageFrom_ = 0;
};

}  // namespace rt::sdl
