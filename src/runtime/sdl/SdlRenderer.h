#pragma once
#include <functional>
#include <optional>
#include <string>

#include <SDL.h>

#include "../DisplayObject.h"
#include "../Stage.h"
#include "ArtCache.h"
#include "TextPainter.h"

namespace rt {
class FilledRect;
class Picture;
class TextField;
}  // namespace rt

namespace rt::sdl {

// Draws a display tree onto an SDL_Renderer: each object through its matrix
// (projective for 3D poses), alpha multiplied down the tree, blend modes,
// clip rectangles, text, rectangles and pictures.
class SdlRenderer {
public:
    using Trace = std::function<void(const std::string&)>;
    SdlRenderer(SDL_Renderer* r, Trace trace);

    // The stage colour, then the whole tree; ends a frame of the caches.
    void renderStage(Stage& stage);
    // `src` and what it holds in its own coordinates, over what the target holds.
    void renderInto(DisplayObject& src);
    int rasterisations() const { return art_.rasterisations(); }

private:
    struct Paint {
        Matrix m;
        double alpha = 1;
        BlendMode blend = BlendMode::Normal;
        std::optional<SDL_Rect> clip;
    };

    void drawTree(DisplayObject& o, const Paint& p);
    void drawOwn(DisplayObject& o, const Paint& p);
    void drawRect(const FilledRect& r, const Paint& p);
    void drawPicture(Picture& pic, const Paint& p);
    void drawText(const TextField& t, const Paint& p);
    // A texture stretched over the local rectangle `local`.
    void drawTexture(SDL_Texture* tex, const SDL_FRect& local, const Paint& p);
    void drawMesh(SDL_Texture* tex, const SDL_FRect& local, const Paint& p, SDL_Color c);
    void applyBlend(SDL_Texture* tex, BlendMode b);
    std::optional<SDL_Rect> clipOf(const DisplayObject& o, const Paint& p) const;

    SDL_Renderer* r_;
    Trace trace_;
    ArtCache art_;
    TextPainter text_;
};

}  // namespace rt::sdl
