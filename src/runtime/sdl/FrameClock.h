#pragma once

namespace rt::sdl {

// The app's tick clock from the wall clock. When the app falls far behind (a
// pause, a stall, a debugger), the clock is shifted so that the app goes on
// from where it was instead of running every missed tick at once. Only the
// ticks skip: the clock that scores stays on the wall (App::clockMs).
class FrameClock {
public:
    static constexpr double kMaxLagMs = 250;

    explicit FrameClock(double wallStartMs) : offset_(wallStartMs) {}
    // The time to advance the app to, given the wall clock and the app's own time.
    double appTime(double wallMs, double appNowMs, double tickMs);
    double offset() const { return offset_; }
    // The wall time at which the app's clock reads `appMs`.
    double wallAt(double appMs) const { return appMs + offset_; }

private:
    double offset_;
};

}  // namespace rt::sdl
