#pragma once
#include "runtime/MovieClip.h"

namespace game {

// One inventory item: the bar's child named like the item (`g0_torch`).
// It takes a tap as a whole; a tap selects or deselects it, a double tap
// opens the item viewer on it.
class ItemMc : public rt::MovieClip {
public:
    explicit ItemMc(const rt::ClipInit& init);

    int finds = 0;       // 1 once found in the current level
    bool puton = false;  // true once used in the current level
    int curState = 0;    // 1 while selected
    int itembar_i = 0;   // slot of its last pick-up, 1-12; 0 before the first

    rt::DisplayObject* itembg() const { return child("itembg"); }
    void viewItemMc();  // opens the item viewer on this item

    // Still in the slot of its last pick-up: every use, written out or not,
    // hides the item, and every level start hides them all.
    bool holdsSlot() const { return visible && itembar_i >= 1 && itembar_i <= 12; }
    // Its authored scale, to which it returns at rest and in the vertical bar.
    double restScaleX = 1, restScaleY = 1;
};

}  // namespace game
