#pragma once
#include <string>

#include "runtime/MovieClip.h"

namespace game::level5 {

// A view's numbered tiles (`prefix`1 to `prefix`N), each showing one of its
// two faces; the face shown, frame 1 or 2, is the tile's state.
class Tiles {
public:
    Tiles(rt::Container& view, std::string prefix, int count);

    // Every tile at its first face, taking taps as one object.
    void rest();
    // The tile's number for a tapped name, 0 for any other.
    int number(const std::string& name) const;
    // Turns the tile to its other face.
    void flip(int k);
    // The face tile k shows (0 when it is missing).
    int face(int k) const;
    std::string name(int k) const { return prefix_ + std::to_string(k); }

private:
    rt::MovieClip* tile(int k) const;

    rt::Container& view_;
    std::string prefix_;
    int count_;
};

}  // namespace game::level5
