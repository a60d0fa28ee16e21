#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include <SDL.h>

#include "../BitmapData.h"

namespace rt::sdl {

// Textures of art files per (file, pixel size) and of bitmaps per bitmap, for
// one SDL_Renderer. An art file is rasterised again only when it is drawn at
// another pixel size; entries not drawn for a while are dropped.
class ArtCache {
public:
    using Trace = std::function<void(const std::string&)>;
    ArtCache(SDL_Renderer* r, Trace trace) : renderer_(r), trace_(std::move(trace)) {}
    ~ArtCache();
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    // Null for missing art, which is traced once per file.
    SDL_Texture* art(const std::filesystem::path& file, int pixelW, int pixelH);
    SDL_Texture* bitmap(BitmapData& bmp);
    // Ends a frame: drops what was not used for some frames.
    void endFrame();
    int rasterisations() const { return rasterisations_; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        long lastUsed = 0;
    };
    struct BitmapEntry {
        SDL_Texture* texture = nullptr;
        std::weak_ptr<void> pixels;  // the storage it was made from
        uint64_t version = 0;
        long lastUsed = 0;
    };
    SDL_Texture* upload(SDL_Surface* s);

    SDL_Renderer* renderer_;
    Trace trace_;
    std::map<std::tuple<std::string, int, int>, Entry> art_;
    std::map<const BitmapData*, BitmapEntry> bitmaps_;
    std::set<std::string> missing_;
    long frame_ = 0;
    int rasterisations_ = 0;
};

}  // namespace rt::sdl
