#pragma once
#include <cstdint>
#include <memory>

namespace rt {

class App;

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

    // Every change of the pixels raises the version and tells the app that
    // shows the bitmap; backends call this for each thing they do to it.
    void changed();
    uint64_t version = 0;
    App* shownBy = nullptr;  // set by the picture that shows it
};

}  // namespace rt
