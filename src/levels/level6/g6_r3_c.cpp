/*
 * Sets each tile to the frame numbered by its entry in the shared button order: an order of 3, 1,
 * 4, 2 puts btn_1 on frame 3 and btn_2 on frame 1.
 */
#include "g6_r3_c.h"

#include "Level6Codes.h"

namespace game::level6 {

g6_r3_c::g6_r3_c(const rt::ClipInit& init) : View(init) {
    stop();
    if (!_r) return;
    std::vector<int> order = Level6Codes::buttonOrder(*_r, app().random());
    for (size_t k = 0; k < order.size(); ++k) {
        if (rt::MovieClip* tile = clip("btn_" + std::to_string(k + 1))) tile->gotoAndStop(order[k]);
    }
}

rt::Needs g6_r3_c::needs() {
    rt::Needs n;
    for (const char* b : {"btn_1", "btn_2", "btn_3", "btn_4"}) n.child(b);
    return n;
}

}  // namespace game::level6
