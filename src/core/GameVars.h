#pragma once
#include <string>
#include <vector>

namespace game {

// What the bar's views share for the app's life (held by the root, not static).
struct GameVars {
    std::string selected_item;  // the item selected last; every selection writes it, nothing clears it
    std::vector<int> g3_r3_wb_presses;  // level 3 r3-wb: its last presses, kept for the app's life
};

}  // namespace game
