#pragma once
#include <cmath>

#include <nlohmann/json.hpp>

namespace game::common {

// Angles are kept as whole degrees in (-180, 180], the range the display
// holds them in (180 stays 180, 210 becomes -150), so that comparing a
// needle or a disc with its goal is an exact integer test.
inline int normalDegrees(long d) {
    long r = ((d % 360) + 360) % 360;
    return static_cast<int>(r > 180 ? r - 360 : r);
}

// A stored or drawn angle as whole degrees; anything but a number reads as `fallback`.
inline int wholeDegrees(const nlohmann::json& v, int fallback) {
    if (!v.is_number()) return fallback;
    double d = v.get<double>();
    return std::isfinite(d) ? normalDegrees(std::lround(std::fmod(d, 360.0))) : fallback;
}

inline int wholeDegrees(double d) { return wholeDegrees(nlohmann::json(d), 0); }

}  // namespace game::common
