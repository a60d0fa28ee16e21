/*
 * Paints the stage once into an in-memory surface through SdlRenderer, writes that surface out as
 * a PNG and releases what it made.
 */
#include "Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "SdlRenderer.h"

namespace rt::sdl {

bool savePng(rt::App& app, const std::string& file, std::string& error) {
    Stage& stage = app.stage();
    int w = std::max(1, stage.stageWidth), h = std::max(1, stage.stageHeight);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("no surface: ") + SDL_GetError();
        return false;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    bool ok = r != nullptr;
    if (!ok) error = std::string("no renderer: ") + SDL_GetError();
    if (ok) {
        {
            SdlRenderer painter(r, [&app](const std::string& line) { app.trace(line); });
            painter.renderStage(stage);
            // SDL may queue drawing, so the flush puts the pixels into the surface before it is
            // saved. The scope then ends the painter while its renderer still exists.
            SDL_RenderFlush(r);
        }
        SDL_DestroyRenderer(r);
        ok = IMG_SavePNG(surface, file.c_str()) == 0;
        if (!ok) error = "cannot write " + file + ": " + IMG_GetError();
    }
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace rt::sdl
