/*
 * Holds a bitmap's pixels in an SDL surface along with two rectangles: the damage since it was
 * last taken, and the inked area outside which nothing shows. The storage is made by the first
 * call of of; writers need to report their area through changed, and a reader that has copied the
 * pixels calls takeDamage with the version it copied.
 */
#include "BitmapSurface.h"

#include <memory>

namespace rt::sdl {

namespace {

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    // An empty rectangle adds nothing, so the first change sets the area by itself.
    if (SDL_RectEmpty(&a)) return b;
    if (SDL_RectEmpty(&b)) return a;
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

bool covers(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

}  // namespace

// Sizes of zero or less become 1, so there is still a surface to work with.
BitmapSurface::BitmapSurface(int w, int h, bool transparent)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, w > 0 ? w : 1, h > 0 ? h : 1, 32, SDL_PIXELFORMAT_ARGB8888)),
      transparent_(transparent) {
    if (!surface_) return;
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_BLEND);
    SDL_FillRect(surface_, nullptr, transparent ? 0x00000000u : 0xFF000000u);
    // An opaque bitmap shows everywhere from the start, and changed never shrinks that area.
    if (!transparent) inked_ = {0, 0, surface_->w, surface_->h};
}

BitmapSurface::~BitmapSurface() {
    if (surface_) SDL_FreeSurface(surface_);
}

BitmapSurface& BitmapSurface::of(BitmapData& bmp) {
    if (!bmp.pixels) bmp.pixels = std::make_shared<BitmapSurface>(bmp.width, bmp.height, bmp.transparent);
    return *static_cast<BitmapSurface*>(bmp.pixels.get());
}

// Unlike of, this makes no storage and gives null until there is some.
const BitmapSurface* BitmapSurface::peek(const BitmapData& bmp) {
    return static_cast<const BitmapSurface*>(bmp.pixels.get());
}

uint32_t BitmapSurface::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

void BitmapSurface::changed(const SDL_Rect& r, bool clears) {
    if (!surface_) return;
    SDL_Rect whole{0, 0, surface_->w, surface_->h}, in;
    // Changes wholly outside the surface count for nothing; others are cut to its edges.
    if (!SDL_IntersectRect(&r, &whole, &in)) return;
    damage_ = unite(damage_, in);
    if (!transparent_) return;
    if (!clears) inked_ = unite(inked_, in);
    else if (covers(in, inked_)) inked_ = {0, 0, 0, 0};
}

void BitmapSurface::takeDamage(uint64_t version) {
    damage_ = {0, 0, 0, 0};
    damageFrom_ = version;
}

}  // namespace rt::sdl
