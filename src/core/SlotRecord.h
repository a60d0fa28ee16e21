#pragma once

namespace game {

// A slot taken by `get_emptyitem`: its place in the bar's coordinates and
// its number 1 to 12; `place_i` is 0 when all twelve were taken.
struct SlotRecord {
    double item_x = 0;
    double item_y = 0;
    int place_i = 0;
};

}  // namespace game
