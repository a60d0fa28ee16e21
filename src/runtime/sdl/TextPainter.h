#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include <SDL.h>
#include <SDL_ttf.h>

#include "../TextField.h"

namespace rt::sdl {

// Text of a TextField as textures, in pixels, for one SDL_Renderer: the
// font at the size it is shown, wrapped to the box and aligned in it.
// Owns its hold on SDL_ttf (counted, so several painters may live at once).
class TextPainter {
public:
    using Trace = std::function<void(const std::string&)>;
    struct Block {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // pixels
    };

    TextPainter(SDL_Renderer* r, Trace trace);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // The text at `pixelSize`, wrapped to `boxPixels` (0: only at line breaks).
    Block paint(const TextField& t, int pixelSize, int boxPixels);
    void endFrame();
    // The folder of the fonts: GAME_FONT_DIR, else the system's.
    static std::filesystem::path fontDir();
    // True when the text holds Chinese, Japanese or Korean characters, which
    // the DejaVu fonts lack: such text is drawn with a CJK font when one exists.
    static bool needsCjkFont(const std::string& utf8);
    // GAME_CJK_FONT, else the first of the usual system CJK fonts that exists; empty when none.
    static std::filesystem::path cjkFont();

private:
    struct Entry {
        Block block;
        long lastUsed = 0;
    };
    TTF_Font* font(bool bold, bool cjk, int size);
    SDL_Surface* render(TTF_Font* f, const TextField& t, SDL_Color c, int boxPixels);

    SDL_Renderer* renderer_;
    Trace trace_;
    bool ttf_ = false;
    bool reported_ = false;
    std::map<std::tuple<bool, bool, int>, TTF_Font*> fonts_;
    std::map<std::string, Entry> blocks_;
    long frame_ = 0;
};

}  // namespace rt::sdl
