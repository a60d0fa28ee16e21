#include "FrameClock.h"

namespace rt::sdl {

double FrameClock::appTime(double wallMs, double appNowMs, double tickMs) {
    double t = wallMs - offset_;
    if (t - appNowMs > kMaxLagMs) {
        // One tick past where the app is, and the wall clock follows from there.
        offset_ = wallMs - (appNowMs + tickMs);
        t = appNowMs + tickMs;
    }
    return t;
}

}  // namespace rt::sdl
