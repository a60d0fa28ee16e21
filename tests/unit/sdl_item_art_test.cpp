// Every item picture, rasterised as the game draws it, stays inside its slot.
#ifdef GAME_HAS_SDL
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/sdl/ArtLoader.h"

namespace {
namespace fs = std::filesystem;

// A picture is drawn over the slot's tile, which lies 3 pixels inside its
// 112.3 x 112.6 box; the drawing keeps clear of the tile's border.
constexpr double kItemWidth = 112.3;
constexpr double kMargin = 8;
constexpr int kZoom = 4;  // as the item viewer shows it
constexpr int kOpaque = 48;

struct Spill {
    int x = -1, y = -1;
};

// The first pixel of some opacity outside the inner box, or none.
Spill firstSpill(const SDL_Surface& s, double margin) {
    auto* px = static_cast<const uint8_t*>(s.pixels);
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            bool inside = x >= margin && x < s.w - margin && y >= margin && y < s.h - margin;
            if (inside) continue;
            uint32_t p = reinterpret_cast<const uint32_t*>(px + y * s.pitch)[x];
            if (int(p >> 24) >= kOpaque) return {x, y};
        }
    return {};
}

TEST(SdlItemArt, EveryItemPictureLiesInsideItsSlotWithAMargin) {
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(fs::path(ASSETS_DIR) / "art/items"))
        if (e.path().extension() == ".svg" && e.path().filename() != "itembg.svg") files.push_back(e.path());
    ASSERT_EQ(files.size(), 155u);
    for (auto& f : files) {
        SDL_Surface* s = rt::sdl::ArtLoader::load(f, 449, 450);
        ASSERT_NE(s, nullptr) << f;
        ASSERT_GE(s->w, 440) << f;  // drawn to its box, not to some other size
        Spill spill = firstSpill(*s, kMargin * s->w / kItemWidth);
        EXPECT_EQ(spill.x, -1) << f.filename().string() << " draws at (" << spill.x / double(kZoom) << ", "
                               << spill.y / double(kZoom) << ")";
        SDL_FreeSurface(s);
    }
}

}  // namespace
#endif
