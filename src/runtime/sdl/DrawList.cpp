/*
 * Stores a frame's drawing calls and works out which pixels differ from an earlier frame, so that
 * a redraw can be cut to those areas. The thread through it is the bounds box, fixed when a call
 * is added: the comparison reports it as damage, and the replay uses it to skip or clip the call.
 * Meshes share one vertex array and refer to it by index, so calls and vertices are cleared
 * together. Textures are held as bare pointers and have to stay alive until the list has been run.
 */
#include "DrawList.h"

#include <algorithm>
#include <cmath>

namespace rt::sdl {

namespace {

bool same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool same(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool same(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool same(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && same(a.color, b.color) &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

// The smallest whole-pixel rectangle around the points, one pixel wider each
// way for the filtering at the edges. A projection gone far off the screen
// stays within what a pixel rectangle can hold.
constexpr float kFar = 1e6f;

template <class Points>
SDL_Rect around(int n, Points at) {
    auto near = [](SDL_FPoint p) {
        if (std::isnan(p.x) || std::isnan(p.y)) return SDL_FPoint{0, 0};  // not a number: no place at all
        return SDL_FPoint{std::clamp(p.x, -kFar, kFar), std::clamp(p.y, -kFar, kFar)};
    };
    // The first point seeds the box, so at least one is needed; boundsOf turns away a mesh without
    // vertices before it gets here.
    SDL_FPoint p = near(at(0));
    float l = p.x, t = p.y, r = l, b = t;
    for (int i = 1; i < n; ++i) {
        p = near(at(i));
        l = std::min(l, p.x), t = std::min(t, p.y), r = std::max(r, p.x), b = std::max(b, p.y);
    }
    // Points from 10.2 to 20.7 give x = 9 and a width of 21 + 1 - 9 = 13: pixels 9 to 21.
    int x = static_cast<int>(std::floor(l)) - 1, y = static_cast<int>(std::floor(t)) - 1;
    return {x, y, static_cast<int>(std::ceil(r)) + 1 - x, static_cast<int>(std::ceil(b)) + 1 - y};
}

SDL_Rect boundsOf(const DrawOp& op, const std::vector<SDL_Vertex>& verts) {
    if (op.kind == DrawOp::Kind::Copy && op.onPixels) return op.at;
    if (op.kind == DrawOp::Kind::Mesh) {
        if (op.vertices == 0) return {0, 0, 0, 0};
        return around(op.vertices, [&](int i) { return verts[op.firstVertex + i].position; });
    }
    // A turned copy: the corners of its rectangle turned about its centre.
    const SDL_FRect& d = op.to;
    // Fills and plain copies come here too: at angle 0 the sine is 0 and the cosine 1, so the
    // corners stay put.
    float cx = d.x + d.w / 2, cy = d.y + d.h / 2;
    auto s = static_cast<float>(std::sin(op.angle * M_PI / 180)), k = static_cast<float>(std::cos(op.angle * M_PI / 180));
    const float hx[4] = {-d.w / 2, d.w / 2, d.w / 2, -d.w / 2}, hy[4] = {-d.h / 2, -d.h / 2, d.h / 2, d.h / 2};
    return around(4, [&](int i) { return SDL_FPoint{cx + hx[i] * k - hy[i] * s, cy + hx[i] * s + hy[i] * k}; });
}

}  // namespace

// Vertices are compared by count here and by value in sameAt. firstVertex is left out because it
// depends on what was added earlier, not on what is drawn.
bool DrawOp::sameAs(const DrawOp& o) const {
    return kind == o.kind && texture == o.texture && content == o.content && whole == o.whole &&
           (whole || same(src, o.src)) && same(to, o.to) && onPixels == o.onPixels && same(at, o.at) &&
           angle == o.angle && flip == o.flip && same(color, o.color) && blend == o.blend && scale == o.scale &&
           clipped == o.clipped && (!clipped || same(clip, o.clip)) && vertices == o.vertices && steps == o.steps;
}

void DrawList::clear() {
    ops_.clear();
    verts_.clear();
}

void DrawList::add(DrawOp op) {
    op.bounds = boundsOf(op, verts_);
    // A call clipped away entirely keeps an empty box, which both Damage::add and run pass over.
    if (op.clipped && !SDL_IntersectRect(&op.bounds, &op.clip, &op.bounds)) op.bounds = {0, 0, 0, 0};
    ops_.push_back(op);
}

void DrawList::addMesh(DrawOp op, const std::vector<SDL_Vertex>& verts) {
    op.kind = DrawOp::Kind::Mesh;
    // Taken before the insert, while the array still ends where this mesh will start. The vertices
    // must be in place before add, as boundsOf reads them.
    op.firstVertex = static_cast<int>(verts_.size());
    op.vertices = static_cast<int>(verts.size());
    verts_.insert(verts_.end(), verts.begin(), verts.end());
    add(op);
}

bool DrawList::sameAt(const DrawList& o, size_t mine, size_t theirs) const {
    const DrawOp& a = ops_[mine];
    const DrawOp& b = o.ops_[theirs];
    if (!a.sameAs(b)) return false;
    for (int i = 0; i < a.vertices; ++i)
        if (!same(verts_[a.firstVertex + i], o.verts_[b.firstVertex + i])) return false;
    return true;
}

// The calls both frames begin and end with alike are left alone; every
// call in between counts where it drew before and where it draws now.
void DrawList::damageSince(const DrawList& before, Damage& out) const {
    // If A B C D becomes A B X C D, head and tail are both 2 and only X counts. The tail stops
    // short of the head, so no call is matched twice.
    size_t n = ops_.size(), m = before.ops_.size(), head = 0, tail = 0;
    while (head < n && head < m && sameAt(before, head, head)) ++head;
    while (tail < n - head && tail < m - head && sameAt(before, n - 1 - tail, m - 1 - tail)) ++tail;
    bool aligned = n == m;
    for (size_t i = head; i < n - tail; ++i) {
        // With equal counts, calls pair up by position, so unchanged ones between two changed ones
        // cause no damage.
        if (aligned && sameAt(before, i, i)) continue;
        out.add(ops_[i].bounds);
        if (aligned) out.add(before.ops_[i].bounds);
    }
    // After an insertion or removal positions no longer pair up, so the old middle part counts
    // whole: what vanished has to be painted over.
    if (!aligned)
        for (size_t i = head; i < m - tail; ++i) out.add(before.ops_[i].bounds);
}

void DrawList::run(SDL_Renderer* r, const SDL_Rect& area) const {
    for (const DrawOp& op : ops_) {
        SDL_Rect cut;
        if (!SDL_IntersectRect(&op.bounds, &area, &cut)) continue;
        SDL_RenderSetClipRect(r, &cut);
        runOne(r, op);
    }
    SDL_RenderSetClipRect(r, nullptr);
}

void DrawList::runOne(SDL_Renderer* r, const DrawOp& op) const {
    const SDL_Rect* src = op.whole ? nullptr : &op.src;
    if (SDL_Texture* t = op.texture) {
        // These settings stay on the texture, which several calls may share, so they are set anew
        // for each call. A blend mode the renderer refuses gives way to the plain one.
        if (SDL_SetTextureBlendMode(t, op.blend) != 0) SDL_SetTextureBlendMode(t, op.plainBlend);
        SDL_SetTextureScaleMode(t, op.scale);
        // Mesh vertices carry their colour already; modulating the texture as well would apply it
        // twice. For copies, red stands for all three channels, as the tint is grey.
        Uint8 mod = op.kind == DrawOp::Kind::Mesh ? 255 : op.color.r;
        SDL_SetTextureColorMod(t, mod, mod, mod);
        SDL_SetTextureAlphaMod(t, op.kind == DrawOp::Kind::Mesh ? 255 : op.color.a);
    } else if (SDL_SetRenderDrawBlendMode(r, op.blend) != 0) {
        SDL_SetRenderDrawBlendMode(r, op.plainBlend);
    }
    switch (op.kind) {
        case DrawOp::Kind::Fill:
            SDL_SetRenderDrawColor(r, op.color.r, op.color.g, op.color.b, op.color.a);
            SDL_RenderFillRectF(r, &op.to);
            break;
        case DrawOp::Kind::Copy:
            if (op.onPixels) SDL_RenderCopy(r, op.texture, src, &op.at);
            else SDL_RenderCopyF(r, op.texture, src, &op.to);
            break;
        case DrawOp::Kind::Turned: SDL_RenderCopyExF(r, op.texture, src, &op.to, op.angle, nullptr, op.flip); break;
        case DrawOp::Kind::Mesh: {
            int n = op.steps;
            indices_.clear();
            for (int j = 0; j < n; ++j) {
                for (int i = 0; i < n; ++i) {
                    // Top left corner of the cell in a row-by-row grid. With n = 1, k is 0 and the
                    // triangles are 0, 1, 2 and 1, 3, 2.
                    int k = j * (n + 1) + i;
                    indices_.insert(indices_.end(), {k, k + 1, k + n + 1, k + 1, k + n + 2, k + n + 1});
                }
            }
            SDL_RenderGeometry(r, op.texture, verts_.data() + op.firstVertex, op.vertices, indices_.data(),
                               static_cast<int>(indices_.size()));
            break;
        }
    }
}

}  // namespace rt::sdl
