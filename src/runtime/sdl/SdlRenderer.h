#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "../DisplayObject.h"
#include "../Stage.h"
#include "ArtCache.h"
#include "DrawList.h"
#include "TextPainter.h"

namespace rt {
class FilledRect;
class Picture;
class TextField;
}  // namespace rt

namespace rt::sdl {

// Draws a display tree onto an SDL_Renderer: each object through its matrix
// (projective for 3D poses), alpha multiplied down the tree, blend modes,
// clip rectangles, text, rectangles and pictures. A frame is first listed as
// drawing calls; on a renderer that keeps its pixels, only the parts where
// the list differs from the last frame's are drawn again.
class SdlRenderer {
public:
    using Trace = std::function<void(const std::string&)>;
    SdlRenderer(SDL_Renderer* r, Trace trace);

    // The stage colour, then the whole tree; ends a frame of the caches.
    void renderStage(Stage& stage);
    // `src` and what it holds in its own coordinates, over what the target holds.
    void renderInto(DisplayObject& src);
    // The target's pixels are gone (a window exposed, restored): the next frame draws all.
    void invalidate() { whole_ = true; }
    int rasterisations() const { return art_.rasterisations(); }
    const ArtCache& art() const { return art_; }
    long pixelsDrawn() const { return lastDrawn_; }  // by the last frame

private:
    struct Paint {
        Matrix m;
        double alpha = 1;
        BlendMode blend = BlendMode::Normal;
        std::optional<SDL_Rect> clip;
    };

    void addTree(DisplayObject& o, const Paint& p);
    void addOwn(DisplayObject& o, const Paint& p);
    void addRect(const FilledRect& r, const Paint& p);
    void addPicture(Picture& pic, const Paint& p);
    void addBitmap(Picture& pic, const SDL_FRect& whole, const Paint& p);
    void addText(const TextField& t, const Paint& p);
    // A texture (or the part `src` of it) stretched over the local rectangle `local`.
    void addTexture(const Raster& raster, const SDL_FRect& local, const Paint& p, const SDL_Rect* src, bool smooth);
    void addTurned(const Raster& raster, DrawOp op);
    void addMesh(DrawOp op, const SDL_FRect& local, const Paint& p, SDL_Color c);
    DrawOp opFor(const Paint& p) const;
    std::optional<SDL_Rect> clipOf(const DisplayObject& o, const Paint& p) const;

    SDL_Renderer* r_;
    Trace trace_;
    ArtCache art_;
    TextPainter text_;
    DrawList frame_, last_;
    std::vector<SDL_Vertex> verts_;
    bool keepsPixels_ = false;
    bool whole_ = true;
    int width_ = 0, height_ = 0;
    long lastDrawn_ = 0;
};

}  // namespace rt::sdl
