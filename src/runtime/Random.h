#pragma once
#include <cstdint>
#include <random>

namespace rt {

// The app's one random source; seeded, so a test replays the same draws.
class Random {
public:
    explicit Random(uint64_t seed) : gen_(seed) {}
    // Uniform in [0, 1).
    double uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }
    void seed(uint64_t s) { gen_.seed(s); }

private:
    std::mt19937_64 gen_;
};

}  // namespace rt
