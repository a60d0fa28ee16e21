#include "SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "../App.h"
#include "../FilledRect.h"
#include "../Picture.h"
#include "../TextField.h"

namespace rt::sdl {

namespace {

constexpr int kMeshSteps = 12;      // grid of a 3D pose: fine enough that the bend does not show
constexpr int kMaxPixels = 4096;    // an art raster never grows past this

Uint8 byte(double v) { return static_cast<Uint8>(std::clamp(std::lround(v * 255.0), 0L, 255L)); }

double dist(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Pixel size of a local rectangle under a matrix: its longer mapped edges.
void pixelSize(const Matrix& m, const SDL_FRect& l, int& pw, int& ph) {
    Point tl = m.apply({l.x, l.y}), tr = m.apply({l.x + l.w, l.y});
    Point bl = m.apply({l.x, l.y + l.h}), br = m.apply({l.x + l.w, l.y + l.h});
    double w = std::max(dist(tl, tr), dist(bl, br)), h = std::max(dist(tl, bl), dist(tr, br));
    pw = static_cast<int>(std::min<double>(kMaxPixels, std::ceil(w - 1e-6)));
    ph = static_cast<int>(std::min<double>(kMaxPixels, std::ceil(h - 1e-6)));
}

SDL_BlendMode sdlBlend(BlendMode b) {
    switch (b) {
        case BlendMode::Add: return SDL_BLENDMODE_ADD;
        case BlendMode::Subtract:  // what lies below minus the source
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_REV_SUBTRACT,
                                              SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
        case BlendMode::Screen:  // src + dst - src * dst
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                              SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
        default: return SDL_BLENDMODE_BLEND;
    }
}

// The software renderer knows no composed modes: the nearest plain ones.
SDL_BlendMode plainBlend(BlendMode b) {
    switch (b) {
        case BlendMode::Add:
        case BlendMode::Screen: return SDL_BLENDMODE_ADD;
        case BlendMode::Subtract: return SDL_BLENDMODE_MUL;  // darkens, and leaves transparent parts alone
        default: return SDL_BLENDMODE_BLEND;
    }
}

std::optional<SDL_Rect> intersect(const std::optional<SDL_Rect>& a, const SDL_Rect& b) {
    if (!a) return b;
    SDL_Rect out;
    if (!SDL_IntersectRect(&*a, &b, &out)) return SDL_Rect{0, 0, 0, 0};
    return out;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r, Trace trace) : r_(r), trace_(std::move(trace)), art_(r, trace_), text_(r, trace_) {}

void SdlRenderer::renderStage(Stage& stage) {
    SDL_RenderSetClipRect(r_, nullptr);
    uint32_t c = stage.color;
    SDL_SetRenderDrawColor(r_, c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF, 255);
    SDL_RenderClear(r_);
    drawTree(stage, Paint{});
    SDL_RenderSetClipRect(r_, nullptr);
    art_.endFrame();
    text_.endFrame();
}

void SdlRenderer::renderInto(DisplayObject& src) {
    Paint p;
    drawOwn(src, p);
    if (auto* c = dynamic_cast<Container*>(&src))
        for (auto& child : c->children()) drawTree(*child, p);
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_RenderFlush(r_);
}

std::optional<SDL_Rect> SdlRenderer::clipOf(const DisplayObject& o, const Paint& p) const {
    std::optional<Rect> cut = o.clipInLocal();
    if (!cut) return p.clip;
    const Rect& c = *cut;
    Point pts[4] = {{c.x, c.y}, {c.x + c.width, c.y}, {c.x, c.y + c.height}, {c.x + c.width, c.y + c.height}};
    double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
    for (auto& pt : pts) {
        Point q = p.m.apply(pt);
        l = std::min(l, q.x), t = std::min(t, q.y), r = std::max(r, q.x), b = std::max(b, q.y);
    }
    SDL_Rect box{static_cast<int>(std::lround(l)), static_cast<int>(std::lround(t)), 0, 0};
    box.w = std::max(0, static_cast<int>(std::lround(r)) - box.x);
    box.h = std::max(0, static_cast<int>(std::lround(b)) - box.y);
    return intersect(p.clip, box);
}

void SdlRenderer::drawTree(DisplayObject& o, const Paint& parent) {
    if (!o.visible || o.alpha <= 0) return;
    Paint p;
    p.m = parent.m * o.localMatrix();
    p.alpha = parent.alpha * std::min(1.0, o.alpha);
    // A group's mode reaches the children that keep the normal one.
    p.blend = o.blend != BlendMode::Normal ? o.blend : parent.blend;
    Paint clipped = p;
    clipped.clip = parent.clip;
    p.clip = clipOf(o, clipped);
    if (p.clip && (p.clip->w <= 0 || p.clip->h <= 0)) return;
    drawOwn(o, p);
    if (auto* c = dynamic_cast<Container*>(&o))
        for (auto& child : c->children()) drawTree(*child, p);
}

void SdlRenderer::drawOwn(DisplayObject& o, const Paint& p) {
    if (auto* r = dynamic_cast<FilledRect*>(&o)) return drawRect(*r, p);
    if (auto* pic = dynamic_cast<Picture*>(&o)) return drawPicture(*pic, p);
    if (auto* t = dynamic_cast<TextField*>(&o)) return drawText(*t, p);
}

void SdlRenderer::applyBlend(SDL_Texture* tex, BlendMode b) {
    if (tex) {
        if (SDL_SetTextureBlendMode(tex, sdlBlend(b)) != 0) SDL_SetTextureBlendMode(tex, plainBlend(b));
    } else if (SDL_SetRenderDrawBlendMode(r_, sdlBlend(b)) != 0) {
        SDL_SetRenderDrawBlendMode(r_, plainBlend(b));
    }
}

void SdlRenderer::drawRect(const FilledRect& rect, const Paint& p) {
    uint32_t c = rect.color;
    double a = (c >> 24) / 255.0 * p.alpha;
    if (a <= 0 || rect.rectWidth <= 0 || rect.rectHeight <= 0) return;
    SDL_RenderSetClipRect(r_, p.clip ? &*p.clip : nullptr);
    applyBlend(nullptr, p.blend);
    SDL_Color col{static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c), byte(a)};
    SDL_FRect local{0, 0, static_cast<float>(rect.rectWidth), static_cast<float>(rect.rectHeight)};
    const auto& v = p.m.values();
    if (p.m.isAffine() && v[1] == 0 && v[3] == 0) {
        Point a0 = p.m.apply({0, 0}), a1 = p.m.apply({rect.rectWidth, rect.rectHeight});
        SDL_FRect d{static_cast<float>(std::min(a0.x, a1.x)), static_cast<float>(std::min(a0.y, a1.y)),
                    static_cast<float>(std::abs(a1.x - a0.x)), static_cast<float>(std::abs(a1.y - a0.y))};
        SDL_SetRenderDrawColor(r_, col.r, col.g, col.b, col.a);
        SDL_RenderFillRectF(r_, &d);
        return;
    }
    drawMesh(nullptr, local, p, col);
}

void SdlRenderer::drawPicture(Picture& pic, const Paint& p) {
    if (pic.artWidth <= 0 || pic.artHeight <= 0) return;
    SDL_FRect local{0, 0, static_cast<float>(pic.artWidth), static_cast<float>(pic.artHeight)};
    SDL_Texture* tex = nullptr;
    if (pic.bitmap) {
        tex = art_.bitmap(*pic.bitmap);
    } else {
        int pw, ph;
        pixelSize(p.m, local, pw, ph);
        if (pw < 1 || ph < 1) return;
        tex = art_.art(pic.app().content().dir / pic.art, pw, ph);
    }
    if (!tex) return;
    SDL_SetTextureScaleMode(tex, pic.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    drawTexture(tex, local, p);
}

void SdlRenderer::drawText(const TextField& t, const Paint& p) {
    if (t.text.empty() || t.boxWidth <= 0) return;
    int pw, ph;
    pixelSize(p.m, SDL_FRect{0, 0, static_cast<float>(t.boxWidth), static_cast<float>(t.boxHeight)}, pw, ph);
    double scale = pw / t.boxWidth;
    int size = static_cast<int>(std::lround(t.fontSize * scale));
    if (size < 1) return;
    TextPainter::Block b = text_.paint(t, size, pw);
    if (!b.texture) return;
    float w = static_cast<float>(b.width / scale), h = static_cast<float>(b.height / scale);
    float box = static_cast<float>(t.boxWidth);
    float x = t.align == Align::Center ? (box - w) / 2 : t.align == Align::Right ? box - w : 0;
    drawTexture(b.texture, SDL_FRect{x, 0, w, h}, p);
}

void SdlRenderer::drawTexture(SDL_Texture* tex, const SDL_FRect& local, const Paint& p) {
    SDL_RenderSetClipRect(r_, p.clip ? &*p.clip : nullptr);
    applyBlend(tex, p.blend);
    // The screen mode ignores alpha: fade the colour instead.
    Uint8 a = byte(p.alpha), tint = p.blend == BlendMode::Screen ? a : 255;
    const auto& v = p.m.values();
    double ux = v[0], uy = v[3], vx = v[1], vy = v[4];
    bool upright = p.m.isAffine() && std::abs(ux * vx + uy * vy) <= 1e-9 * (1 + std::hypot(ux, uy) * std::hypot(vx, vy));
    if (!upright) {
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        drawMesh(tex, local, p, SDL_Color{tint, tint, tint, a});
        return;
    }
    SDL_SetTextureAlphaMod(tex, a);
    SDL_SetTextureColorMod(tex, tint, tint, tint);
    double sx = std::hypot(ux, uy), sy = std::hypot(vx, vy);
    double det = ux * vy - vx * uy;
    Point c = p.m.apply({local.x + local.w / 2.0, local.y + local.h / 2.0});
    float w = static_cast<float>(local.w * sx), h = static_cast<float>(local.h * sy);
    SDL_FRect d{static_cast<float>(c.x) - w / 2, static_cast<float>(c.y) - h / 2, w, h};
    double angle = std::atan2(uy, ux) * 180.0 / M_PI;
    SDL_RendererFlip flip = det < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    if (std::abs(angle) < 1e-9 && flip == SDL_FLIP_NONE) SDL_RenderCopyF(r_, tex, nullptr, &d);
    else SDL_RenderCopyExF(r_, tex, nullptr, &d, angle, nullptr, flip);
}

void SdlRenderer::drawMesh(SDL_Texture* tex, const SDL_FRect& local, const Paint& p, SDL_Color c) {
    int n = p.m.isAffine() ? 1 : kMeshSteps;
    std::vector<SDL_Vertex> verts;
    verts.reserve((n + 1) * (n + 1));
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            float u = static_cast<float>(i) / n, w = static_cast<float>(j) / n;
            Point q = p.m.apply({local.x + local.w * u, local.y + local.h * w});
            verts.push_back(SDL_Vertex{{static_cast<float>(q.x), static_cast<float>(q.y)}, c, {u, w}});
        }
    }
    std::vector<int> idx;
    idx.reserve(6 * n * n);
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            int k = j * (n + 1) + i;
            idx.insert(idx.end(), {k, k + 1, k + n + 1, k + 1, k + n + 2, k + n + 1});
        }
    }
    SDL_RenderGeometry(r_, tex, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
}

}  // namespace rt::sdl
