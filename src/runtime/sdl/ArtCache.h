#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include <SDL.h>

#include "../BitmapData.h"

namespace rt::sdl {

// A texture as drawn: opaque ones need no blending, and only the inked part
// of a bitmap holds anything to show.
struct Raster {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    SDL_Rect inked{0, 0, 0, 0};  // in the texture's pixels
    uint64_t content = 0;        // tells apart what two textures at one address held
};

// Textures of art files per (file, pixel size) and of bitmaps per bitmap, for
// one SDL_Renderer. An art file is rasterised again only when it is drawn at
// another pixel size. The cache is bounded by bytes: past the bound it drops
// what the frame just drawn did not use, the longest unused first, and
// whatever no frame drew for a while goes anyway, so a level left is released.
class ArtCache {
public:
    using Trace = std::function<void(const std::string&)>;
    static constexpr size_t kDefaultBudget = 48u << 20;
    static constexpr long kKeepFrames = 90;

    ArtCache(SDL_Renderer* r, Trace trace, size_t budgetBytes = kDefaultBudget)
        : renderer_(r), trace_(std::move(trace)), budget_(budgetBytes) {}
    ~ArtCache();
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    // An art file of the content in `dir` at a pixel size; no texture for
    // missing art, which is traced once per file.
    Raster art(const std::filesystem::path& dir, const std::string& file, int pixelW, int pixelH);
    Raster bitmap(BitmapData& bmp);
    // Art drawn turned (`to` is its rectangle before the turn) as a texture
    // turned once, to be copied straight: the software renderer would turn
    // the picture again at every draw. Made the second frame running that the
    // same turn is asked for, so that a turn that moves makes none; no
    // texture until then, nor for a renderer without target textures.
    Raster turned(const Raster& upright, const SDL_Rect* src, const SDL_FRect& to, double angle, SDL_RendererFlip flip,
                  SDL_ScaleMode scale);
    // Ends a frame: drops what the bound and the age say.
    void endFrame();
    int rasterisations() const { return rasterisations_; }
    size_t bytes() const { return bytes_; }
    size_t entries() const { return art_.size() + bitmaps_.size(); }

private:
    struct Entry {
        Raster raster;
        size_t bytes = 0;
        long lastUsed = 0;
    };
    // Looked up every frame for every picture: by a view of the name, so a
    // hit builds no string.
    struct ArtKey {
        std::string file;
        int w, h;
    };
    struct ArtKeyView {
        std::string_view file;
        int w, h;
    };
    struct KeyOrder {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::tie(a.file, a.w, a.h) < std::tie(b.file, b.w, b.h);
        }
    };
    struct TurnKey {
        uint64_t content;
        double angle;
        int flip;
        float w, h;
        bool operator<(const TurnKey& o) const {
            return std::tie(content, angle, flip, w, h) < std::tie(o.content, o.angle, o.flip, o.w, o.h);
        }
    };
    struct BitmapEntry {
        Entry e;
        std::weak_ptr<void> pixels;  // the storage it was made from
        uint64_t version = 0;
        uint64_t id = 0;
    };
    Entry upload(SDL_Surface* s);
    Entry turn(const Raster& upright, const SDL_Rect* src, const SDL_FRect& to, double angle, SDL_RendererFlip flip,
               SDL_ScaleMode scale);
    void drop(Entry& e);
    void refresh(BitmapEntry& be, BitmapData& bmp);
    bool dropOldest();

    SDL_Renderer* renderer_;
    Trace trace_;
    size_t budget_;
    size_t bytes_ = 0;
    std::map<ArtKey, Entry, KeyOrder> art_;
    std::filesystem::path dir_;  // the content the art comes from
    std::map<const BitmapData*, BitmapEntry> bitmaps_;
    std::map<TurnKey, Entry> turned_;
    std::set<TurnKey> askedNow_, askedBefore_;  // turns drawn by this frame and the one before
    std::set<std::string> missing_;
    long frame_ = 0;
    int rasterisations_ = 0;
    uint64_t made_ = 0;  // textures made so far
};

}  // namespace rt::sdl
