#pragma once
#include <vector>

#include <SDL.h>

namespace rt::sdl {

// The parts of the screen a frame has to draw again: a few rectangles,
// merged as they meet so that no pixel is drawn twice for nothing.
class Damage {
public:
    static constexpr size_t kMaxRects = 8;

    explicit Damage(SDL_Rect screen) : screen_(screen) {}
    void add(const SDL_Rect& r);
    void all() { rects_.assign(1, screen_); }
    bool empty() const { return rects_.empty(); }
    const std::vector<SDL_Rect>& rects() const { return rects_; }

private:
    void merge(SDL_Rect r);
    SDL_Rect screen_;
    std::vector<SDL_Rect> rects_;
};

}  // namespace rt::sdl
