#include "g7_r4_bt.h"

#include <algorithm>

#include "Level7Store.h"

namespace game::level7 {

// Mark nj shows the step, counted from 1, at which button j comes in the order.
g7_r4_bt::g7_r4_bt(const rt::ClipInit& init) : View(init) {
    stop();
    std::vector<int> order = Level7Store::stoneOrder(_r);
    for (int j = 1; j <= kButtons; ++j) {
        auto at = std::find(order.begin(), order.end(), j);
        rt::MovieClip* mark = clip("n" + std::to_string(j));
        if (mark && at != order.end()) mark->gotoAndStop(static_cast<int>(at - order.begin()) + 1);
    }
}

rt::Needs g7_r4_bt::needs() { return rt::Needs().child("n1").child("n2").child("n3").child("n4"); }

}  // namespace game::level7
