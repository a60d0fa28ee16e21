#pragma once

namespace ps {

// One sparkle: where its picture's top-left corner is drawn, how long it
// lives and where it heads (0 right, 90 down, -90 up).
struct Particle {
    double x = 0, y = 0;
    unsigned totalFrames = 1;
    unsigned currentFrame = 1;
    double speed = 1;
    double degree = -90;
    Particle* left = nullptr;
    Particle* right = nullptr;
};

}  // namespace ps
