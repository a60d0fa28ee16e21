/*
 * Drives a set of two-faced clips found by name in a view, which is held by reference and must
 * outlive this object.
 */
#include "Tiles.h"

#include "runtime/MovieClip.h"

namespace game::level5 {

Tiles::Tiles(rt::Container& view, std::string prefix, int count) : view_(view), prefix_(std::move(prefix)), count_(count) {}

rt::MovieClip* Tiles::tile(int k) const { return view_.childAs<rt::MovieClip>(name(k)); }

void Tiles::rest() {
    for (int k = 1; k <= count_; ++k) {
        if (rt::MovieClip* t = tile(k)) {
            t->gotoAndStop(1);
            t->mouseChildren = false;
        }
    }
}

int Tiles::number(const std::string& n) const {
    for (int k = 1; k <= count_; ++k)
        if (n == name(k)) return k;
    return 0;
}

// Subtracting from 3 swaps the faces: 3 - 1 = 2 and 3 - 2 = 1.
void Tiles::flip(int k) {
    if (rt::MovieClip* t = tile(k)) t->gotoAndStop(3 - t->currentFrame());
}

int Tiles::face(int k) const {
    rt::MovieClip* t = tile(k);
    return t ? t->currentFrame() : 0;
}

}  // namespace game::level5
