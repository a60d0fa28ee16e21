#pragma once
#include <string>

namespace game {

// What the bar's views share for the app's life (held by the root, not static).
struct GameVars {
    std::string selected_item;  // the item selected last; every selection writes it, nothing clears it
};

}  // namespace game
