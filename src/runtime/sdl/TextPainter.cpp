/*
 * Turns the text of a TextField into SDL textures and keeps them between frames. paint looks a
 * block up under a key made of what shapes its pixels; on a miss it picks a font, has render lay
 * the lines out on one surface and uploads that. Fonts and blocks sit in two maps, and a failed
 * attempt is stored too, as a null, so it is not repeated on each paint. endFrame advances the
 * counter that dates the blocks and drops the stale ones.
 */
#include "TextPainter.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "TextLayout.h"

namespace rt::sdl {

namespace {
// Counted in endFrame calls: a block last painted at frame 10 survives frame 70 and is dropped at
// 71.
constexpr long kKeepFrames = 60;
}

TextPainter::TextPainter(SDL_Renderer* r, Trace trace) : renderer_(r), trace_(std::move(trace)) {
    ttf_ = TTF_Init() == 0;
    if (!ttf_) trace_(std::string("text not drawn: ") + TTF_GetError());
}

// The renderer must still exist here: SDL frees a renderer's textures along with it, and these
// would then be destroyed twice.
TextPainter::~TextPainter() {
    for (auto& [k, e] : blocks_)
        if (e.block.texture) SDL_DestroyTexture(e.block.texture);
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttf_) TTF_Quit();
}

std::filesystem::path TextPainter::fontDir() {
    const char* env = std::getenv("GAME_FONT_DIR");
    if (env && *env) return env;
    return "/usr/share/fonts/truetype/dejavu";
}

bool TextPainter::needsCjkFont(const std::string& utf8) {
    // The loop has no step of its own; it relies on decode to move i on.
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = TextLayout::decode(utf8, i);
        bool cjk = (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                   (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
        if (cjk) return true;
    }
    return false;
}

std::filesystem::path TextPainter::cjkFont() {
    const char* env = std::getenv("GAME_CJK_FONT");
    if (env && *env) return env;
    for (const char* f : {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
                          "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"}) {
        std::error_code ec;
        if (std::filesystem::exists(f, ec)) return f;
    }
    return {};
}

TTF_Font* TextPainter::font(bool bold, bool cjk, int size) {
    auto key = std::make_tuple(bold, cjk, size);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    std::filesystem::path file = fontDir() / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    // The CJK file is the same for bold and regular; without one, the DejaVu file stays.
    if (cjk && !cjkFont().empty()) file = cjkFont();
    TTF_Font* f = ttf_ ? TTF_OpenFont(file.string().c_str(), size) : nullptr;
    if (!f && ttf_ && !reported_) {
        reported_ = true;
        trace_("text not drawn: no font " + file.string() + " (" + TTF_GetError() + ")");
    }
    fonts_[key] = f;
    return f;
}

TextPainter::Block TextPainter::paint(const TextField& t, int pixelSize, int boxPixels) {
    if (t.text.empty() || pixelSize < 1) return {};
    // The text goes last, so a '|' inside it cannot be mistaken for a separator.
    std::string key = std::to_string(pixelSize) + '|' + std::to_string(boxPixels) + '|' + std::to_string(t.bold) + '|' +
                      std::to_string(t.color) + '|' + std::to_string(static_cast<int>(t.align.get())) + '|' + t.text;
    auto it = blocks_.find(key);
    if (it == blocks_.end()) {
        Block b;
        if (TTF_Font* f = font(t.bold, needsCjkFont(t.text), pixelSize)) {
            // The colour is read as 0xRRGGBB: 0xFF8000 gives 255, 128, 0.
            SDL_Color c{static_cast<Uint8>(t.color >> 16), static_cast<Uint8>(t.color >> 8), static_cast<Uint8>(t.color), 255};
            if (SDL_Surface* s = render(f, t, c, boxPixels)) {
                b.texture = SDL_CreateTextureFromSurface(renderer_, s);
                b.width = s->w, b.height = s->h;
                SDL_FreeSurface(s);
                if (b.texture) SDL_SetTextureBlendMode(b.texture, SDL_BLENDMODE_BLEND);
            }
        }
        it = blocks_.emplace(key, Entry{b, frame_}).first;
    }
    it->second.lastUsed = frame_;
    // The texture stays owned by the cache, so a caller must not destroy it or hold it across
    // endFrame.
    return it->second.block;
}

// Line by line: the font's own wrapping measures every line again for each
// word it adds, which grows with the square of the text.
SDL_Surface* TextPainter::render(TTF_Font* f, const TextField& t, SDL_Color c, int boxPixels) {
    auto advance = [f](char32_t ch) {
        int adv = 0;
        return TTF_GlyphMetrics32(f, ch, nullptr, nullptr, nullptr, nullptr, &adv) == 0 ? adv : 0;
    };
    std::vector<TextLayout::Line> lines = TextLayout::lines(t.text.get(), boxPixels, advance);
    std::vector<SDL_Surface*> rendered;
    int width = 0;
    for (const TextLayout::Line& l : lines) {
        // An empty line gives null but keeps its slot, as the index below sets the line's height.
        SDL_Surface* s = l.end > l.begin ? TTF_RenderUTF8_Blended(f, t.text.get().substr(l.begin, l.end - l.begin).c_str(), c) : nullptr;
        if (s) width = std::max(width, s->w);
        rendered.push_back(s);
    }
    int skip = TTF_FontLineSkip(f);
    // The last line needs only the font's height: three lines with skip 20 and height 24 make 2 *
    // 20 + 24 = 64.
    int height = static_cast<int>(lines.size() - 1) * skip + TTF_FontHeight(f);
    SDL_Surface* out = width > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    for (size_t i = 0; i < rendered.size(); ++i) {
        SDL_Surface* s = rendered[i];
        if (!s) continue;
        if (out) {
            // Aligned within the widest line, not the box: at width 100, a 60 pixel line starts at
            // 20 centred, 40 right.
            int x = t.align == Align::Center ? (width - s->w) / 2 : t.align == Align::Right ? width - s->w : 0;
            SDL_Rect at{x, static_cast<int>(i) * skip, s->w, s->h};
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);  // lines do not overlap: copy, keeping the glyphs' alpha
            SDL_BlitSurface(s, nullptr, out, &at);
        }
        SDL_FreeSurface(s);
    }
    return out;
}

void TextPainter::endFrame() {
    ++frame_;
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.block.texture) SDL_DestroyTexture(it->second.block.texture);
            it = blocks_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rt::sdl
