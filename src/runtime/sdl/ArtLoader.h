#pragma once
#include <filesystem>
#include <string_view>

#include <SDL.h>

namespace rt::sdl {

// Reads an art file into an ARGB surface of a given pixel size: SVG is
// rasterised at that size, anything else (PNG) is read and stretched to it.
// Null when the file is missing or unreadable; the caller owns the surface.
class ArtLoader {
public:
    static SDL_Surface* load(const std::filesystem::path& file, int pixelW, int pixelH);
    // A file drawn at any size from one read (PNG); false for SVG.
    static bool isFixedSize(std::string_view file);
    // A PNG at its own size (pixelW/H ignored for the read).
    static SDL_Surface* loadNatural(const std::filesystem::path& file);
};

}  // namespace rt::sdl
