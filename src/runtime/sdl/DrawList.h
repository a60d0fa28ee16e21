#pragma once
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "Damage.h"

namespace rt::sdl {

// One drawing call, with everything that decides its pixels, so that two
// frames can be compared call by call.
struct DrawOp {
    enum class Kind { Fill, Copy, Turned, Mesh };
    Kind kind = Kind::Fill;
    SDL_Texture* texture = nullptr;
    uint64_t content = 0;  // which pixels the texture holds: its id and version
    bool whole = true;     // else only `src` of the texture
    SDL_Rect src{0, 0, 0, 0};
    SDL_FRect to{0, 0, 0, 0};  // Fill, Copy, Turned
    bool onPixels = false;     // Copy: at its own size on whole pixels, `at`
    SDL_Rect at{0, 0, 0, 0};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};  // a fill's colour, or the texture's colour and alpha
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_BlendMode plainBlend = SDL_BLENDMODE_BLEND;  // where the renderer lacks `blend`
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    bool clipped = false;
    SDL_Rect clip{0, 0, 0, 0};
    int firstVertex = 0, vertices = 0, steps = 0;  // Mesh: a grid of steps x steps cells
    SDL_Rect bounds{0, 0, 0, 0};                   // the pixels it may touch

    bool sameAs(const DrawOp& o) const;
};

// A frame as a list of drawing calls in painting order. Comparing it with the
// frame before tells which parts of the screen changed; running it over those
// parts only redraws them.
class DrawList {
public:
    void clear();
    void add(DrawOp op);
    // A mesh: its vertices, (steps + 1) squared, row by row.
    void addMesh(DrawOp op, const std::vector<SDL_Vertex>& verts);
    bool empty() const { return ops_.empty(); }

    // Where this frame draws differently from `before`.
    void damageSince(const DrawList& before, Damage& out) const;
    // Draws the calls that touch `area`, each cut to it.
    void run(SDL_Renderer* r, const SDL_Rect& area) const;

private:
    bool sameAt(const DrawList& o, size_t mine, size_t theirs) const;
    void runOne(SDL_Renderer* r, const DrawOp& op) const;

    std::vector<DrawOp> ops_;
    std::vector<SDL_Vertex> verts_;
    mutable std::vector<int> indices_;
};

}  // namespace rt::sdl
