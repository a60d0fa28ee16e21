/*
 * Turns art files into ARGB surfaces through SDL_image. SVG is rasterised straight at the wanted
 * size, while other files are read at their own size and stretched by load when that differs.
 */
#include "ArtLoader.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <SDL_image.h>

namespace rt::sdl {

namespace {

// Takes over s: the result is s itself or a converted copy with s freed, and null if the
// conversion fails.
SDL_Surface* toArgb(SDL_Surface* s) {
    if (!s) return nullptr;
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

}  // namespace

bool ArtLoader::isFixedSize(std::string_view file) {
    size_t dot = file.rfind('.');
    // Only a three-letter extension can be SVG: in "a.svg" the dot is at 1 and 5 - 1 = 4. A name
    // without a dot counts as fixed size.
    if (dot == std::string_view::npos || file.size() - dot != 4) return true;
    auto low = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return low(file[dot + 1]) != 's' || low(file[dot + 2]) != 'v' || low(file[dot + 3]) != 'g';
}

SDL_Surface* ArtLoader::loadNatural(const std::filesystem::path& file) { return toArgb(IMG_Load(file.string().c_str())); }

SDL_Surface* ArtLoader::load(const std::filesystem::path& file, int pixelW, int pixelH) {
    // A size rounded down to zero still yields a surface of one pixel.
    pixelW = std::max(1, pixelW), pixelH = std::max(1, pixelH);
    if (!isFixedSize(file.native())) {
        SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
        if (!rw) return nullptr;
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, pixelW, pixelH);
        // The SVG loader leaves the stream open, so it is closed here whether or not loading
        // worked.
        SDL_RWclose(rw);
        return toArgb(s);
    }
    SDL_Surface* s = loadNatural(file);
    if (!s || (s->w == pixelW && s->h == pixelH)) return s;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, pixelW, pixelH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) {
        // Copies alpha unchanged instead of blending the picture onto the empty surface.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(s, nullptr, out, nullptr);
    }
    SDL_FreeSurface(s);
    return out;
}

}  // namespace rt::sdl
