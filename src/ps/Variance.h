#pragma once

namespace ps {

// The spread applied to each new particle: each value v moves it by up to v/2 either way.
struct Variance {
    double x = 0, y = 0, speed = 0, degree = 0, totalFrames = 0;
};

}  // namespace ps
