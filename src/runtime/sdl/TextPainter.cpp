#include "TextPainter.h"

#include <cstdlib>

namespace rt::sdl {

namespace {
constexpr long kKeepFrames = 60;
}

TextPainter::TextPainter(SDL_Renderer* r, Trace trace) : renderer_(r), trace_(std::move(trace)) {
    ttf_ = TTF_Init() == 0;
    if (!ttf_) trace_(std::string("text not drawn: ") + TTF_GetError());
}

TextPainter::~TextPainter() {
    for (auto& [k, e] : blocks_)
        if (e.block.texture) SDL_DestroyTexture(e.block.texture);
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
    for (size_t i = 0; i < utf8.size();) {
        auto b = static_cast<unsigned char>(utf8[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        if (i + len > utf8.size()) return false;
        char32_t cp = len == 1 ? b : b & (0x7F >> len);
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        bool cjk = (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                   (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
        if (cjk) return true;
        i += len;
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
    std::string key = std::to_string(pixelSize) + '|' + std::to_string(boxPixels) + '|' + std::to_string(t.bold) + '|' +
                      std::to_string(t.color) + '|' + std::to_string(static_cast<int>(t.align.get())) + '|' + t.text;
    auto it = blocks_.find(key);
    if (it == blocks_.end()) {
        Block b;
        if (TTF_Font* f = font(t.bold, needsCjkFont(t.text), pixelSize)) {
            TTF_SetFontWrappedAlign(f, t.align == Align::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                       : t.align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                 : TTF_WRAPPED_ALIGN_LEFT);
            SDL_Color c{static_cast<Uint8>(t.color >> 16), static_cast<Uint8>(t.color >> 8), static_cast<Uint8>(t.color), 255};
            SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, t.text.c_str(), c, static_cast<Uint32>(boxPixels));
            if (s) {
                b.texture = SDL_CreateTextureFromSurface(renderer_, s);
                b.width = s->w, b.height = s->h;
                SDL_FreeSurface(s);
                if (b.texture) SDL_SetTextureBlendMode(b.texture, SDL_BLENDMODE_BLEND);
            }
        }
        it = blocks_.emplace(key, Entry{b, frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.block;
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
