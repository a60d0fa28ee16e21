#include "SdlBitmaps.h"

#include <algorithm>
#include <cmath>

#include "../App.h"
#include "ArtLoader.h"
#include "BitmapSurface.h"
#include "SdlRenderer.h"

namespace rt::sdl {

namespace {

uint32_t* row(SDL_Surface* s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
}

// Straight-alpha "over": the layer keeps real alpha for whoever shows it.
uint32_t over(uint32_t dst, uint32_t srcRgb, uint32_t srcA) {
    if (srcA == 0) return dst;
    if (srcA == 255 || (dst >> 24) == 0) return srcA << 24 | srcRgb;  // nothing of the old pixel shows through
    // Weights scaled by 255 so the colour mix and the alpha agree exactly.
    uint32_t ws = srcA * 255, wd = (dst >> 24) * (255 - srcA), total = ws + wd;
    // One division for the three channels: sparkles overlap by the hundred each tick.
    float per = 1.0f / static_cast<float>(total);
    auto mix = [&](int shift) {
        return static_cast<uint32_t>(static_cast<float>((srcRgb >> shift & 0xFF) * ws + (dst >> shift & 0xFF) * wd) * per + 0.5f);
    };
    return ((total + 127) / 255) << 24 | mix(16) << 16 | mix(8) << 8 | mix(0);
}

}  // namespace

SdlBitmaps::~SdlBitmaps() {
    for (auto& [k, s] : art_)
        if (s) SDL_FreeSurface(s);
}

SDL_Surface* SdlBitmaps::art(const std::string& file, int w, int h) {
    auto key = std::make_tuple(file, w, h);
    auto it = art_.find(key);
    if (it != art_.end()) return it->second;
    SDL_Surface* s = ArtLoader::load(contentDir_ / file, w, h);
    art_[key] = s;
    return s;
}

void SdlBitmaps::draw(BitmapData& dst, DisplayObject& src) {
    ++dst.drawCount;
    BitmapSurface& bs = BitmapSurface::of(dst);
    if (!bs.surface()) return;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(bs.surface());
    if (!r) return;
    {
        App& app = src.app();
        SdlRenderer painter(r, [&app](const std::string& line) { app.trace(line); });
        painter.renderInto(src);
    }
    SDL_DestroyRenderer(r);
    bs.changed({0, 0, dst.width, dst.height}, false);
    dst.changed();
}

void SdlBitmaps::fillRect(BitmapData& dst, const Rect& r, uint32_t argb) {
    if (r.x <= 0 && r.y <= 0 && r.width >= dst.width && r.height >= dst.height) ++dst.clearCount;
    BitmapSurface& bs = BitmapSurface::of(dst);
    if (!bs.surface()) return;
    SDL_Rect box{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)), static_cast<int>(std::ceil(r.width)),
                 static_cast<int>(std::ceil(r.height))};
    bool clears = dst.transparent && (argb >> 24) == 0;
    // Outside what was inked, a transparent bitmap is clear already.
    if (clears && !SDL_IntersectRect(&box, &bs.inked(), &box)) return;
    // A fill replaces the pixels, alpha included; an opaque bitmap keeps full alpha.
    SDL_FillRect(bs.surface(), &box, dst.transparent ? argb : (argb | 0xFF000000u));
    bs.changed(box, clears);
    dst.changed();
}

void SdlBitmaps::copyMasked(BitmapData& dst, const std::string& file, double artW, double artH, Point at,
                            const BitmapData& mask, Point maskOrigin) {
    ++dst.copyCount;
    BitmapSurface& bs = BitmapSurface::of(dst);
    const BitmapSurface* ms = BitmapSurface::peek(mask);
    SDL_Surface* src = art(file, static_cast<int>(std::lround(artW)), static_cast<int>(std::lround(artH)));
    SDL_Surface* out = bs.surface();
    if (!out || !ms || !ms->surface() || !src) return;
    SDL_Surface* m = ms->surface();
    int ox = static_cast<int>(std::lround(at.x)), oy = static_cast<int>(std::lround(at.y));
    int mx = static_cast<int>(std::lround(maskOrigin.x)), my = static_cast<int>(std::lround(maskOrigin.y));
    // The part of the picture that lands on the bitmap and reads inside the mask.
    int i0 = std::max({0, -ox, -mx}), i1 = std::min({src->w, out->w - ox, m->w - mx});
    int j0 = std::max({0, -oy, -my}), j1 = std::min({src->h, out->h - oy, m->h - my});
    if (i0 >= i1 || j0 >= j1) return;
    for (int j = j0; j < j1; ++j) {
        const uint32_t* s = row(src, j);
        const uint32_t* k = row(m, my + j) + mx;
        uint32_t* d = row(out, oy + j) + ox;
        for (int i = i0; i < i1; ++i) {
            if ((s[i] >> 24) == 0) continue;
            uint32_t a = (s[i] >> 24) * (k[i] >> 24) / 255;
            if (a) d[i] = over(d[i], s[i] & 0xFFFFFF, a);
        }
    }
    bs.changed({ox + i0, oy + j0, i1 - i0, j1 - j0}, false);
    dst.changed();
}

}  // namespace rt::sdl
