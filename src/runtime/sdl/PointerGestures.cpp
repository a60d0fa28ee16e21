/*
 * Follows a single press to its release, keeping the start and the farthest distance reached, and
 * classifies it as a tap, a sideways swipe or nothing.
 */
#include "PointerGestures.h"

#include <algorithm>
#include <cmath>

namespace rt::sdl {

void PointerGestures::press(long pointer, Point p) {
    if (down_) return;
    down_ = true;
    pointer_ = pointer;
    start_ = p;
    farthest_ = 0;
}

void PointerGestures::move(long pointer, Point p) {
    if (!down_ || pointer != pointer_) return;
    farthest_ = std::max(farthest_, std::hypot(p.x - start_.x, p.y - start_.y));
}

PointerGestures::Result PointerGestures::release(long pointer, Point p) {
    if (!down_ || pointer != pointer_) return {};
    // The release point counts as a move, so a jump without move events is no tap. An offset of
    // (-80, 30) is a left swipe; (-80, 45) is nothing, as 80 < 90.
    move(pointer, p);
    down_ = false;
    double dx = p.x - start_.x, dy = p.y - start_.y;
    Result r;
    // A press that wandered off and came back is no tap.
    if (farthest_ < kTapSlop) {
        r.kind = Result::Tap;
        r.at = start_;
    } else if (std::abs(dx) > kSwipeMin && std::abs(dx) >= kSwipeRatio * std::abs(dy)) {
        r.kind = Result::Swipe;
        r.offsetX = dx > 0 ? 1 : -1;
    }
    return r;
}

}  // namespace rt::sdl
