#pragma once
#include "../Geometry.h"

namespace rt::sdl {

// Turns one pointer's press, moves and release (mouse or finger, in stage
// pixels) into a tap or a horizontal swipe. One pointer at a time: presses
// of others while it is down are ignored.
class PointerGestures {
public:
    struct Result {
        enum Kind { None, Tap, Swipe } kind = None;
        Point at;        // Tap: where it was pressed
        int offsetX = 0; // Swipe: +1 right, -1 left
    };

    static constexpr double kTapSlop = 20;     // a tap moves less than this
    static constexpr double kSwipeMin = 60;    // a swipe moves more than this sideways
    static constexpr double kSwipeRatio = 2;   // ... and this many times more than up or down

    void press(long pointer, Point p);
    void move(long pointer, Point p);
    Result release(long pointer, Point p);
    void cancel() { down_ = false; }

private:
    bool down_ = false;
    long pointer_ = 0;
    Point start_;
    double farthest_ = 0;
};

}  // namespace rt::sdl
