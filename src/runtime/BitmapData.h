#pragma once
#include <cstdint>
#include <memory>

namespace rt {

// A pixel surface owned by the backend: snapshots, the sparkle layer, masks.
// The headless backend keeps no pixels, only what was done to it.
class BitmapData {
public:
    BitmapData(int w, int h, bool transparent) : width(w), height(h), transparent(transparent) {}

    const int width;
    const int height;
    const bool transparent;

    int drawCount = 0;   // snapshots drawn into it
    int clearCount = 0;  // whole clears
    int copyCount = 0;   // masked copies
    std::shared_ptr<void> pixels;  // backend's own storage
};

}  // namespace rt
