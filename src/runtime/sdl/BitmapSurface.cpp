#include "BitmapSurface.h"

#include <memory>

namespace rt::sdl {

BitmapSurface::BitmapSurface(int w, int h, bool transparent)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, w > 0 ? w : 1, h > 0 ? h : 1, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (!surface_) return;
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_BLEND);
    SDL_FillRect(surface_, nullptr, transparent ? 0x00000000u : 0xFF000000u);
}

BitmapSurface::~BitmapSurface() {
    if (surface_) SDL_FreeSurface(surface_);
}

BitmapSurface& BitmapSurface::of(BitmapData& bmp) {
    if (!bmp.pixels) bmp.pixels = std::make_shared<BitmapSurface>(bmp.width, bmp.height, bmp.transparent);
    return *static_cast<BitmapSurface*>(bmp.pixels.get());
}

const BitmapSurface* BitmapSurface::peek(const BitmapData& bmp) {
    return static_cast<const BitmapSurface*>(bmp.pixels.get());
}

uint32_t BitmapSurface::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

}  // namespace rt::sdl
