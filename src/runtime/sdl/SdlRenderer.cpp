/*
 * Turns the display tree into a DrawList and paints the parts that changed. Walking down the tree,
 * a Paint gathers matrix, alpha, blend mode and clip; at a leaf it becomes a fill, a copy, a
 * turned copy or a mesh, whichever is the simplest that fits the matrix. renderStage compares the
 * new list with the one kept from the frame before, while renderInto runs its list at once and
 * leaves the kept one alone. Both build in frame_, so neither may start while the other is still
 * collecting.
 */
#include "SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "../App.h"
#include "../FilledRect.h"
#include "../Picture.h"
#include "../TextField.h"
#include "Damage.h"

namespace rt::sdl {

namespace {

constexpr int kMeshSteps = 12;      // grid of a 3D pose: fine enough that the bend does not show
constexpr int kMaxPixels = 4096;    // an art raster never grows past this

// Maps 0..1 to 0..255 with rounding, so 0.5 becomes 128; values outside are clamped before the
// cast could wrap them.
Uint8 byte(double v) { return static_cast<Uint8>(std::clamp(std::lround(v * 255.0), 0L, 255L)); }

double dist(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Pixel size of a local rectangle under a matrix: its longer mapped edges.
void pixelSize(const Matrix& m, const SDL_FRect& l, int& pw, int& ph) {
    Point tl = m.apply({l.x, l.y}), tr = m.apply({l.x + l.w, l.y});
    Point bl = m.apply({l.x, l.y + l.h}), br = m.apply({l.x + l.w, l.y + l.h});
    double w = std::max(dist(tl, tr), dist(bl, br)), h = std::max(dist(tl, bl), dist(tr, br));
    // The small allowance keeps rounding noise from adding a pixel: 100.0000001 gives 100, not
    // 101. Each side is capped on its own, so a very long picture loses its proportions in the
    // raster, not on the screen.
    pw = static_cast<int>(std::min<double>(kMaxPixels, std::ceil(w - 1e-6)));
    ph = static_cast<int>(std::min<double>(kMaxPixels, std::ceil(h - 1e-6)));
}

SDL_BlendMode sdlBlend(BlendMode b) {
    switch (b) {
        case BlendMode::Add: return SDL_BLENDMODE_ADD;
        case BlendMode::Subtract:  // what lies below minus the source
            // In both composed modes the alpha factors are zero for the source and one for the
            // target, so the target's alpha stays as it was.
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

// No value means unclipped, while an empty rectangle means nothing shows. The two must stay apart,
// or a fully hidden child would be drawn without a clip.
std::optional<SDL_Rect> intersect(const std::optional<SDL_Rect>& a, const SDL_Rect& b) {
    if (!a) return b;
    SDL_Rect out;
    if (!SDL_IntersectRect(&*a, &b, &out)) return SDL_Rect{0, 0, 0, 0};
    return out;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r, Trace trace) : r_(r), trace_(std::move(trace)), art_(r, trace_), text_(r, trace_) {
    // The software renderer draws straight into pixels that stay from one
    // frame to the next; others may hand back any buffer after a present.
    SDL_RendererInfo info;
    keepsPixels_ = SDL_GetRendererInfo(r, &info) == 0 && std::string(info.name) == "software";
}

void SdlRenderer::renderStage(Stage& stage) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    // After a size change the kept list describes another screen, so comparing with it would miss
    // areas to paint.
    if (w != width_ || h != height_) whole_ = true;
    width_ = w, height_ = h;
    frame_.clear();
    uint32_t c = stage.color;
    DrawOp clear;
    clear.kind = DrawOp::Kind::Fill;
    clear.to = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    clear.color = {static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c), 255};
    // The background is the first call and covers the whole target without blending. Each damaged
    // area is therefore wiped before the rest is painted over it, and a new stage colour damages
    // the full screen by itself.
    clear.blend = clear.plainBlend = SDL_BLENDMODE_NONE;
    frame_.add(clear);
    addTree(stage, Paint{});
    Damage damage({0, 0, w, h});
    // Where old pixels may be lost at a present, a partial redraw would leave holes, so everything
    // is painted.
    if (whole_ || !keepsPixels_) damage.all();
    else frame_.damageSince(last_, damage);
    lastDrawn_ = 0;
    for (const SDL_Rect& area : damage.rects()) {
        frame_.run(r_, area);
        lastDrawn_ += static_cast<long>(area.w) * area.h;
    }
    // The new list becomes the one to compare with next time; the older one is emptied at the
    // start of the next frame.
    std::swap(frame_, last_);
    whole_ = false;
    art_.endFrame();
    text_.endFrame();
}

// Drawn whole, over what the target holds; the last frame's list stays for the next.
void SdlRenderer::renderInto(DisplayObject& src) {
    frame_.clear();
    Paint p;
    // The source's own matrix, alpha, visibility and clip are not applied: it is drawn in its
    // local coordinates, and those settings count from its children down.
    addOwn(src, p);
    if (auto* c = dynamic_cast<Container*>(&src))
        for (auto& child : c->children()) addTree(*child, p);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    frame_.run(r_, {0, 0, w, h});
    // Runs what SDL has queued, so the target's pixels are complete when the caller goes on to use
    // them.
    SDL_RenderFlush(r_);
    frame_.clear();
}

std::optional<SDL_Rect> SdlRenderer::clipOf(const DisplayObject& o, const Paint& p) const {
    std::optional<Rect> cut = o.clipInLocal();
    if (!cut) return p.clip;
    const Rect& c = *cut;
    // All four corners are mapped, since a turn can make any of them the outermost. A turned clip
    // thus becomes the upright box around it.
    Point pts[4] = {{c.x, c.y}, {c.x + c.width, c.y}, {c.x, c.y + c.height}, {c.x + c.width, c.y + c.height}};
    double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
    for (auto& pt : pts) {
        Point q = p.m.apply(pt);
        l = std::min(l, q.x), t = std::min(t, q.y), r = std::max(r, q.x), b = std::max(b, q.y);
    }
    // The edges are rounded, not the width, so clips that share an edge still meet. From 10.4 to
    // 20.6 gives 10 to 21, a width of 11; rounding the width alone would give 10.
    SDL_Rect box{static_cast<int>(std::lround(l)), static_cast<int>(std::lround(t)), 0, 0};
    box.w = std::max(0, static_cast<int>(std::lround(r)) - box.x);
    box.h = std::max(0, static_cast<int>(std::lround(b)) - box.y);
    return intersect(p.clip, box);
}

void SdlRenderer::addTree(DisplayObject& o, const Paint& parent) {
    if (!o.visible || o.alpha <= 0) return;
    Paint p;
    p.m = parent.m * o.localMatrix();
    p.alpha = parent.alpha * std::min(1.0, o.alpha.get());
    // A group's mode reaches the children that keep the normal one.
    p.blend = o.blend != BlendMode::Normal ? o.blend : parent.blend;
    Paint clipped = p;
    // The object's clip is in its own coordinates and needs its full matrix, but it is cut against
    // the clip inherited from the parent.
    clipped.clip = parent.clip;
    p.clip = clipOf(o, clipped);
    // An empty clip hides the whole subtree, so its children need no visit.
    if (p.clip && (p.clip->w <= 0 || p.clip->h <= 0)) return;
    if (Container* c = o.asContainer()) {
        for (auto& child : c->children()) addTree(*child, p);
        return;
    }
    addOwn(o, p);
}

// Objects of other types add no call of their own.
void SdlRenderer::addOwn(DisplayObject& o, const Paint& p) {
    if (auto* r = dynamic_cast<FilledRect*>(&o)) return addRect(*r, p);
    if (auto* pic = dynamic_cast<Picture*>(&o)) return addPicture(*pic, p);
    if (auto* t = dynamic_cast<TextField*>(&o)) return addText(*t, p);
}

DrawOp SdlRenderer::opFor(const Paint& p) const {
    DrawOp op;
    op.blend = sdlBlend(p.blend);
    op.plainBlend = plainBlend(p.blend);
    op.clipped = p.clip.has_value();
    if (p.clip) op.clip = *p.clip;
    return op;
}

void SdlRenderer::addRect(const FilledRect& rect, const Paint& p) {
    uint32_t c = rect.color;
    double a = (c >> 24) / 255.0 * p.alpha;
    if (a <= 0 || rect.rectWidth <= 0 || rect.rectHeight <= 0) return;
    DrawOp op = opFor(p);
    op.color = {static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c), byte(a)};
    SDL_FRect local{0, 0, static_cast<float>(rect.rectWidth), static_cast<float>(rect.rectHeight)};
    const auto& v = p.m.values();
    // With both cross terms zero the rectangle stays upright and a plain fill will do. A negative
    // scale swaps the corners, hence the minimum and the absolute size. Anything else goes through
    // a mesh, as SDL fills upright rectangles only.
    if (p.m.isAffine() && v[1] == 0 && v[3] == 0) {
        Point a0 = p.m.apply({0, 0}), a1 = p.m.apply({rect.rectWidth, rect.rectHeight});
        op.kind = DrawOp::Kind::Fill;
        op.to = {static_cast<float>(std::min(a0.x, a1.x)), static_cast<float>(std::min(a0.y, a1.y)),
                 static_cast<float>(std::abs(a1.x - a0.x)), static_cast<float>(std::abs(a1.y - a0.y))};
        frame_.add(op);
        return;
    }
    addMesh(op, local, p, op.color);
}

void SdlRenderer::addPicture(Picture& pic, const Paint& p) {
    if (pic.artWidth <= 0 || pic.artHeight <= 0) return;
    SDL_FRect local{0, 0, static_cast<float>(pic.artWidth), static_cast<float>(pic.artHeight)};
    if (pic.bitmap) return addBitmap(pic, local, p);
    int pw, ph;
    // Art is rasterised at the size it has on the screen, so that addTexture can usually copy it
    // pixel for pixel.
    pixelSize(p.m, local, pw, ph);
    if (pw < 1 || ph < 1) return;
    Raster r = art_.art(pic.app().content().dir, pic.art, pw, ph);
    if (!r.texture) return;
    addTexture(r, local, p, nullptr, pic.smoothing);
}

// Only the inked part of a bitmap is drawn: a layer of a few sparkles costs
// what they cover.
void SdlRenderer::addBitmap(Picture& pic, const SDL_FRect& whole, const Paint& p) {
    Raster r = art_.bitmap(*pic.bitmap);
    if (!r.texture || SDL_RectEmpty(&r.inked)) return;
    // Local units per bitmap pixel. A bitmap 200 wide shown at 100 gives 0.5, so inked pixels 40
    // to 60 land at 20 to 30.
    float kx = whole.w / static_cast<float>(pic.bitmap->width), ky = whole.h / static_cast<float>(pic.bitmap->height);
    SDL_FRect local{r.inked.x * kx, r.inked.y * ky, r.inked.w * kx, r.inked.h * ky};
    addTexture(r, local, p, &r.inked, pic.smoothing);
}

void SdlRenderer::addText(const TextField& t, const Paint& p) {
    if (t.text.empty() || t.boxWidth <= 0) return;
    int pw, ph;
    pixelSize(p.m, SDL_FRect{0, 0, static_cast<float>(t.boxWidth), static_cast<float>(t.boxHeight)}, pw, ph);
    // Text is set at screen size and measured back into local units. A box of 200 that maps to 300
    // pixels gives 1.5: a font of 20 is painted at 30, and a block 150 pixels wide takes up 100 in
    // the box.
    double scale = pw / t.boxWidth;
    int size = static_cast<int>(std::lround(t.fontSize * scale));
    if (size < 1) return;
    TextPainter::Block b = text_.paint(t, size, pw);
    if (!b.texture) return;
    float w = static_cast<float>(b.width / scale), h = static_cast<float>(b.height / scale);
    float box = static_cast<float>(t.boxWidth);
    float x = t.align == Align::Center ? (box - w) / 2 : t.align == Align::Right ? box - w : 0;
    Raster r{b.texture, false, {0, 0, b.width, b.height}, 0};
    addTexture(r, SDL_FRect{x, 0, w, h}, p, nullptr, true);
}

void SdlRenderer::addTexture(const Raster& raster, const SDL_FRect& local, const Paint& p, const SDL_Rect* src, bool smooth) {
    DrawOp op = opFor(p);
    op.texture = raster.texture;
    op.content = raster.content;
    op.scale = smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    if (src) op.whole = false, op.src = *src;
    // The screen mode ignores alpha: fade the colour instead.
    Uint8 a = byte(p.alpha), tint = p.blend == BlendMode::Screen ? a : 255;
    op.color = {tint, tint, tint, a};
    // An opaque picture shown whole is copied, not blended.
    if (raster.opaque && a == 255 && p.blend == BlendMode::Normal) op.blend = op.plainBlend = SDL_BLENDMODE_NONE;
    const auto& v = p.m.values();
    // The images of the local x and y axes. While they are perpendicular, a turn, a scale and a
    // flip describe the matrix; skewed or 3D poses go to the mesh. The tolerance grows with the
    // axis lengths, so large scales do not fail on rounding.
    double ux = v[0], uy = v[3], vx = v[1], vy = v[4];
    bool upright = p.m.isAffine() && std::abs(ux * vx + uy * vy) <= 1e-9 * (1 + std::hypot(ux, uy) * std::hypot(vx, vy));
    if (!upright) return addMesh(op, local, p, SDL_Color{tint, tint, tint, a});
    double sx = std::hypot(ux, uy), sy = std::hypot(vx, vy);
    double det = ux * vy - vx * uy;
    // SDL turns and flips a copy about its centre, so the rectangle is built around the mapped
    // centre, not a mapped corner.
    Point c = p.m.apply({local.x + local.w / 2.0, local.y + local.h / 2.0});
    float w = static_cast<float>(local.w * sx), h = static_cast<float>(local.h * sy);
    op.to = {static_cast<float>(c.x) - w / 2, static_cast<float>(c.y) - h / 2, w, h};
    op.angle = std::atan2(uy, ux) * 180.0 / M_PI;
    // A negative determinant means mirrored. One flip covers both directions: a left-right mirror
    // has its x axis at 180 degrees, and an up-down flip turned by 180 is just that.
    op.flip = det < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    if (std::abs(op.angle) >= 1e-9 || op.flip != SDL_FLIP_NONE) return addTurned(raster, op);
    op.kind = DrawOp::Kind::Copy;
    op.angle = 0;
    // Drawn at its own pixel size (as art is rasterised), it lands on whole
    // pixels: a straight copy, where a size off by a fraction would stretch.
    int tw = src ? src->w : 0, th = src ? src->h : 0;
    if (!src) SDL_QueryTexture(raster.texture, nullptr, nullptr, &tw, &th);
    // A mapped width of 99.3 was rasterised as 100; the difference is under one pixel, so the
    // texture is copied at 100 instead of being squeezed.
    if (std::abs(w - tw) < 1 && std::abs(h - th) < 1) {
        op.onPixels = true;
        op.at = {static_cast<int>(std::lround(op.to.x)), static_cast<int>(std::lround(op.to.y)), tw, th};
    }
    frame_.add(op);
}

// A turned picture: copied from the cache's turned texture where it has one,
// else turned as it is drawn.
void SdlRenderer::addTurned(const Raster& raster, DrawOp op) {
    Raster t = keepsPixels_ ? art_.turned(raster, op.whole ? nullptr : &op.src, op.to, op.angle, op.flip, op.scale)
                            : Raster{};
    if (!t.texture) {
        op.kind = DrawOp::Kind::Turned;
        frame_.add(op);
        return;
    }
    // The turned texture is larger than the upright rectangle, so it is placed by the centre they
    // share.
    float cx = op.to.x + op.to.w / 2, cy = op.to.y + op.to.h / 2;
    op.kind = DrawOp::Kind::Copy;
    op.texture = t.texture;
    op.content = t.content;
    // The source part and the turn are already in the new texture; leaving them set would apply
    // them again.
    op.whole = true;
    op.angle = 0;
    op.flip = SDL_FLIP_NONE;
    op.onPixels = true;
    op.at = {static_cast<int>(std::lround(cx - t.inked.w / 2.0f)), static_cast<int>(std::lround(cy - t.inked.h / 2.0f)),
             t.inked.w, t.inked.h};
    // DrawOp::sameAs compares this too. With the rounded place in it, a shift that leaves the
    // pixels where they were causes no damage.
    op.to = {static_cast<float>(op.at.x), static_cast<float>(op.at.y), static_cast<float>(op.at.w), static_cast<float>(op.at.h)};
    frame_.add(op);
}

void SdlRenderer::addMesh(DrawOp op, const SDL_FRect& local, const Paint& p, SDL_Color c) {
    // An affine matrix keeps straight lines and even spacing, so one cell of two triangles is
    // exact. Perspective is approximated by 12 x 12 cells, as SDL spreads the texture evenly
    // within a triangle.
    int n = p.m.isAffine() ? 1 : kMeshSteps;
    // Texture coordinates of the part drawn: the whole texture, or `src` of it.
    float u0 = 0, v0 = 0, du = 1, dv = 1;
    int tw = 1, th = 1;
    if (op.texture && !op.whole && SDL_QueryTexture(op.texture, nullptr, nullptr, &tw, &th) == 0 && tw > 0 && th > 0) {
        // Pixels become fractions of the texture: a part starting at 50 and 100 wide, in a texture
        // of 200, gives u0 = 0.25 and du = 0.5.
        u0 = static_cast<float>(op.src.x) / tw, v0 = static_cast<float>(op.src.y) / th;
        du = static_cast<float>(op.src.w) / tw, dv = static_cast<float>(op.src.h) / th;
    }
    verts_.clear();
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            float u = static_cast<float>(i) / n, w = static_cast<float>(j) / n;
            // Corners run row by row, the order in which DrawList::runOne numbers them when it
            // builds the triangles.
            Point q = p.m.apply({local.x + local.w * u, local.y + local.h * w});
            verts_.push_back(SDL_Vertex{{static_cast<float>(q.x), static_cast<float>(q.y)}, c, {u0 + u * du, v0 + w * dv}});
        }
    }
    op.steps = n;
    op.color = c;
    frame_.addMesh(op, verts_);
}

}  // namespace rt::sdl
