/*
 * Keeps SDL textures for one renderer in three maps: art files, bitmaps, and pictures already
 * turned. A lookup makes a texture when it can, stamps the entry with the current frame and
 * returns a copy of its Raster, whose texture still belongs to the cache. bytes_ is the shared
 * tally that grows as textures are made and shrinks in drop. endFrame is meant to follow the
 * drawing of a frame: it trims to the budget, moves the frame count on and erases stale entries,
 * so a Raster should not be kept past it.
 */
#include "ArtCache.h"

#include <cmath>

#include "ArtLoader.h"
#include "BitmapSurface.h"

namespace rt::sdl {

namespace {

size_t bytesOf(int w, int h) { return static_cast<size_t>(w) * static_cast<size_t>(h) * 4; }

bool allOpaque(const SDL_Surface* s) {
    // Another format is not examined and counts as not opaque, which costs blending but never
    // hides transparency.
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

}  // namespace

ArtCache::~ArtCache() {
    // SDL destroys a renderer's textures along with it, so the cache has to go before the renderer
    // does.
    for (auto& [k, e] : art_) drop(e);
    for (auto& [k, b] : bitmaps_) drop(b.e);
    for (auto& [k, e] : turned_) drop(e);
}

// Frees the texture but leaves the entry in its map. With the pointer and size zeroed, dropping it
// again takes nothing more off bytes_; endFrame erases the empty entry.
void ArtCache::drop(Entry& e) {
    if (e.raster.texture) SDL_DestroyTexture(e.raster.texture);
    e.raster.texture = nullptr;
    bytes_ -= e.bytes;
    e.bytes = 0;
}

// Takes over the surface and frees it, also when no texture could be made.
ArtCache::Entry ArtCache::upload(SDL_Surface* s) {
    Entry e;
    if (!s) return e;
    e.raster.opaque = allOpaque(s);
    // The size is noted before the surface is freed, because the byte count below needs it.
    e.raster.inked = {0, 0, s->w, s->h};
    e.raster.texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (!e.raster.texture) return e;
    e.raster.content = ++made_;
    SDL_SetTextureBlendMode(e.raster.texture, SDL_BLENDMODE_BLEND);
    e.bytes = bytesOf(e.raster.inked.w, e.raster.inked.h);
    bytes_ += e.bytes;
    e.lastUsed = frame_;
    return e;
}

Raster ArtCache::art(const std::filesystem::path& dir, const std::string& file, int pixelW, int pixelH) {
    if (dir.native() != dir_.native()) {  // other content: nothing of the old one serves
        for (auto& [k, e] : art_) drop(e);
        art_.clear();
        // Misses are remembered by file name alone, and a name absent in one folder may exist in
        // the next.
        missing_.clear();
        dir_ = dir;
    }
    // A PNG serves every size from one texture.
    bool fixed = ArtLoader::isFixedSize(file);
    // A PNG asked for at 64x64 and at 128x128 finds the same entry under size 0, 0; an SVG gets
    // one entry for each size.
    ArtKeyView id{file, fixed ? 0 : pixelW, fixed ? 0 : pixelH};
    auto it = art_.find(id);
    if (it == art_.end()) {
        if (missing_.count(file)) return {};
        std::filesystem::path path = dir / file;
        SDL_Surface* s = fixed ? ArtLoader::loadNatural(path) : ArtLoader::load(path, pixelW, pixelH);
        if (!s) {
            missing_.insert(file);
            trace_("art not drawn: " + path.string() + " (" + SDL_GetError() + ")");
            return {};
        }
        ++rasterisations_;
        // A failed upload is stored too, without a texture. endFrame erases it, so a later frame
        // tries again.
        it = art_.emplace(ArtKey{file, id.w, id.h}, upload(s)).first;
    }
    it->second.lastUsed = frame_;
    return it->second.raster;
}

// Only the part that changed since the texture was last brought up to date
// is uploaded again, when the surface can say which part that is.
void ArtCache::refresh(BitmapEntry& be, BitmapData& bmp) {
    BitmapSurface& surf = BitmapSurface::of(bmp);
    SDL_Surface* s = surf.surface();
    if (be.version != bmp.version) {
        // The damage covers changes since damageFrom only. A texture at exactly that version lacks
        // just this rectangle; at any other version it needs the whole surface.
        SDL_Rect r = be.version == surf.damageFrom() ? surf.damage() : SDL_Rect{0, 0, s->w, s->h};
        if (!SDL_RectEmpty(&r)) {
            // Byte offset of the rectangle's first pixel: at x 10, y 2 with a pitch of 400 it is 2
            // * 400 + 10 * 4 = 840.
            auto* at = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(r.y) * s->pitch + static_cast<size_t>(r.x) * 4;
            SDL_UpdateTexture(be.e.raster.texture, &r, at, s->pitch);
        }
        be.version = bmp.version;
        // Damage now counts from the version just uploaded, so the next refresh can be partial
        // again.
        surf.takeDamage(bmp.version);
    }
    be.e.raster.inked = surf.inked();
    // The shift binds before the xor: id 3 at version 5 gives 0x300000005. A redraw therefore
    // changes the content number, and copies turned from the old picture no longer match.
    be.e.raster.content = be.id << 32 ^ be.version;
}

Raster ArtCache::bitmap(BitmapData& bmp) {
    BitmapSurface& surf = BitmapSurface::of(bmp);
    SDL_Surface* s = surf.surface();
    if (!s) return {};
    BitmapEntry& be = bitmaps_[&bmp];
    // The same address may now hold another bitmap: the storage tells.
    bool same = !be.pixels.expired() && be.pixels.lock() == bmp.pixels;
    if (be.e.raster.texture && !same) drop(be.e);
    if (!be.e.raster.texture) {
        be.e.raster.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s->w, s->h);
        if (!be.e.raster.texture) return {};
        SDL_SetTextureBlendMode(be.e.raster.texture, SDL_BLENDMODE_BLEND);
        be.e.raster.opaque = !bmp.transparent;
        be.e.bytes = bytesOf(s->w, s->h);
        bytes_ += be.e.bytes;
        be.pixels = bmp.pixels;
        be.version = bmp.version + 1;  // stale: uploaded whole below
        be.id = ++made_;
    }
    refresh(be, bmp);
    be.e.lastUsed = frame_;
    return be.e.raster;
}

Raster ArtCache::turned(const Raster& upright, const SDL_Rect* src, const SDL_FRect& to, double angle,
                        SDL_RendererFlip flip, SDL_ScaleMode scale) {
    if (!upright.content || !SDL_RenderTargetSupported(renderer_)) return {};
    TurnKey key{upright.content, angle, static_cast<int>(flip), to.w, to.h};
    auto it = turned_.find(key);
    if (it == turned_.end()) {
        // The first frame only notes the request; endFrame moves it to askedBefore_, and the
        // second frame makes the texture. An angle going from 10 to 11 to 12 makes a new key each
        // time and never gets that far.
        askedNow_.insert(key);
        if (!askedBefore_.count(key)) return {};
        it = turned_.emplace(key, turn(upright, src, to, angle, flip, scale)).first;
    }
    it->second.lastUsed = frame_;
    return it->second.raster;
}

// The picture turned about the centre of a texture just big enough for it.
ArtCache::Entry ArtCache::turn(const Raster& upright, const SDL_Rect* src, const SDL_FRect& to, double angle,
                               SDL_RendererFlip flip, SDL_ScaleMode scale) {
    double rad = angle * M_PI / 180, c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
    // The box around the turned rectangle: 100x40 at 30 degrees needs 106.6 by 84.6, rounded up to
    // 107 by 85, and two more pixels make it 109 by 87, leaving a margin at the edges.
    int w = static_cast<int>(std::ceil(to.w * c + to.h * s)) + 2, h = static_cast<int>(std::ceil(to.w * s + to.h * c)) + 2;
    Entry e;
    e.raster.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!e.raster.texture) return e;
    // The current target is put back after the copy, so drawing continues where it was.
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, e.raster.texture);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    // A new target texture has undefined content, and the corners outside the turned picture must
    // be transparent.
    SDL_RenderClear(renderer_);
    // Without blending, the picture's alpha is copied as it is; the colour and alpha factors are
    // reset so that no tint from an earlier draw gets baked in.
    SDL_SetTextureBlendMode(upright.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(upright.texture, scale);
    SDL_SetTextureColorMod(upright.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(upright.texture, 255);
    // Centred in the new texture: a width of 100 in 109 starts at 4.5.
    SDL_FRect d{(static_cast<float>(w) - to.w) / 2, (static_cast<float>(h) - to.h) / 2, to.w, to.h};
    SDL_RenderCopyExF(renderer_, upright.texture, src, &d, angle, nullptr, flip);
    SDL_SetRenderTarget(renderer_, before);
    SDL_SetTextureBlendMode(e.raster.texture, SDL_BLENDMODE_BLEND);
    e.raster.inked = {0, 0, w, h};
    e.raster.content = ++made_;
    e.bytes = bytesOf(w, h);
    bytes_ += e.bytes;
    e.lastUsed = frame_;
    return e;
}

// The entry no frame used for longest, among those the frame just drawn did not use.
bool ArtCache::dropOldest() {
    Entry* oldest = nullptr;
    for (auto& [k, e] : art_)
        if (e.raster.texture && e.lastUsed < frame_ && (!oldest || e.lastUsed < oldest->lastUsed)) oldest = &e;
    for (auto& [k, b] : bitmaps_)
        if (b.e.raster.texture && b.e.lastUsed < frame_ && (!oldest || b.e.lastUsed < oldest->lastUsed)) oldest = &b.e;
    for (auto& [k, e] : turned_)
        if (e.raster.texture && e.lastUsed < frame_ && (!oldest || e.lastUsed < oldest->lastUsed)) oldest = &e;
    if (!oldest) return false;
    drop(*oldest);
    return true;
}

void ArtCache::endFrame() {
    // Stops as well when only textures of the frame just drawn remain, so the cache can stay over
    // budget if one frame needs that much.
    while (bytes_ > budget_ && dropOldest()) {
    }
    // Must come after the trimming, because dropOldest spares entries whose stamp equals the
    // current frame.
    ++frame_;
    askedBefore_.swap(askedNow_);
    askedNow_.clear();
    for (auto it = turned_.begin(); it != turned_.end();) {
        // An entry last used in frame 10 goes when the count reaches 101. Entries emptied by drop
        // go here too.
        if (!it->second.raster.texture || frame_ - it->second.lastUsed > kKeepFrames) {
            drop(it->second);
            it = turned_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = art_.begin(); it != art_.end();) {
        if (!it->second.raster.texture || frame_ - it->second.lastUsed > kKeepFrames) {
            drop(it->second);
            it = art_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = bitmaps_.begin(); it != bitmaps_.end();) {
        BitmapEntry& b = it->second;
        // An expired pointer means the bitmap's storage is gone, so its texture is released
        // without waiting for the age limit.
        if (!b.e.raster.texture || frame_ - b.e.lastUsed > kKeepFrames || b.pixels.expired()) {
            drop(b.e);
            it = bitmaps_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rt::sdl
