#pragma once
#include <vector>

#include "runtime/MovieClip.h"

namespace game::level3 {

// The last N presses, oldest first (0 = no press yet, never matching), and
// the buttons that play once and come back to rest on their frame 1.
class PressWindow {
public:
    // Drops the oldest press, appends `value`; true when every place equals the order.
    static bool press(std::vector<int>& window, int value, const std::vector<int>& order);
    // The button takes taps as one object and stops whenever it is back on frame 1.
    static void rest(const rt::Owner& owner, rt::MovieClip* button);
    static void playOnce(rt::MovieClip* button);
};

}  // namespace game::level3
