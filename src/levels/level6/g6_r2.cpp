/*
 * Draws the room from what has been used in its close-ups: three parts follow the use of their
 * items, while the rose only changes its blend mode.
 */
#include "g6_r2.h"

namespace game::level6 {

g6_r2::g6_r2(const rt::ClipInit& init) : View(init) {
    stop();
    showWhileUsed({{"g6_leaf", "g6_leaf"}, {"g6_block", "g6_block"}, {"g6_trihandle", "g6_trihandle"}});
    if (rt::DisplayObject* rose = child("g6_rose"))
        rose->blend = used("g6_rose") ? rt::BlendMode::Normal : rt::BlendMode::Subtract;
}

rt::Needs g6_r2::needs() {
    rt::Needs n;
    n.child("g6_leaf").child("g6_block").child("g6_trihandle").child("g6_rose");
    return n;
}

}  // namespace game::level6
