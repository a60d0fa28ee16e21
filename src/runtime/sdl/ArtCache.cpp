#include "ArtCache.h"

#include "ArtLoader.h"
#include "BitmapSurface.h"

namespace rt::sdl {

namespace {
constexpr long kKeepFrames = 120;
}

ArtCache::~ArtCache() {
    for (auto& [k, e] : art_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [k, e] : bitmaps_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* ArtCache::upload(SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

SDL_Texture* ArtCache::art(const std::filesystem::path& file, int pixelW, int pixelH) {
    std::string key = file.string();
    if (missing_.count(key)) return nullptr;
    // A PNG serves every size from one texture.
    bool fixed = ArtLoader::isFixedSize(file);
    auto id = std::make_tuple(key, fixed ? 0 : pixelW, fixed ? 0 : pixelH);
    auto it = art_.find(id);
    if (it == art_.end()) {
        SDL_Surface* s = fixed ? ArtLoader::loadNatural(file) : ArtLoader::load(file, pixelW, pixelH);
        if (!s) {
            missing_.insert(key);
            trace_("art not drawn: " + key + " (" + SDL_GetError() + ")");
            return nullptr;
        }
        ++rasterisations_;
        it = art_.emplace(id, Entry{upload(s), frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

SDL_Texture* ArtCache::bitmap(BitmapData& bmp) {
    BitmapSurface& surf = BitmapSurface::of(bmp);
    if (!surf.surface()) return nullptr;
    BitmapEntry& e = bitmaps_[&bmp];
    // The same address may now hold another bitmap: the storage tells.
    bool same = !e.pixels.expired() && e.pixels.lock() == bmp.pixels;
    if (e.texture && !same) {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
    }
    if (e.texture && e.version != surf.version) {
        SDL_UpdateTexture(e.texture, nullptr, surf.surface()->pixels, surf.surface()->pitch);
        e.version = surf.version;
    }
    if (!e.texture) {
        SDL_Surface* s = surf.surface();
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s->w, s->h);
        if (e.texture) {
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
            SDL_UpdateTexture(e.texture, nullptr, s->pixels, s->pitch);
        }
        e.pixels = bmp.pixels;
        e.version = surf.version;
    }
    e.lastUsed = frame_;
    return e.texture;
}

void ArtCache::endFrame() {
    ++frame_;
    for (auto it = art_.begin(); it != art_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = art_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = bitmaps_.begin(); it != bitmaps_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames || it->second.pixels.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = bitmaps_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rt::sdl
