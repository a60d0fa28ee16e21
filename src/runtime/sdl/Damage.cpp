#include "Damage.h"

namespace rt::sdl {

void Damage::add(const SDL_Rect& r) {
    SDL_Rect in;
    if (SDL_IntersectRect(&r, &screen_, &in)) merge(in);
}

// A rectangle that meets one already kept grows it, and the grown one may
// meet others; past the limit, everything becomes one rectangle.
void Damage::merge(SDL_Rect r) {
    for (size_t i = 0; i < rects_.size();) {
        if (SDL_HasIntersection(&rects_[i], &r)) {
            SDL_UnionRect(&rects_[i], &r, &r);
            rects_.erase(rects_.begin() + static_cast<long>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    rects_.push_back(r);
    if (rects_.size() <= kMaxRects) return;
    SDL_Rect u = rects_[0];
    for (const SDL_Rect& o : rects_) SDL_UnionRect(&u, &o, &u);
    rects_.assign(1, u);
}

}  // namespace rt::sdl
