/*
 * Reads once, at construction, whether g3_fish was used, and draws the fish either normally with
 * the mouth or dimmed without it.
 */
#include "g3_r1.h"

namespace game::level3 {

rt::Needs g3_r1::needs() { return rt::Needs().child("fish").child("mouth"); }

g3_r1::g3_r1(const rt::ClipInit& init) : View(init) {
    stop();
    bool placed = used("g3_fish");
    if (rt::DisplayObject* fish = child("fish")) {
        fish->blend = placed ? rt::BlendMode::Normal : rt::BlendMode::Subtract;
        fish->alpha = placed ? 1.0 : 0.68;
    }
    show("mouth", placed);
}

}  // namespace game::level3
