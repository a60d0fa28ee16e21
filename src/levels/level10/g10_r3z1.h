#pragma once
#include "core/View.h"

namespace game::level10 {

// The pillar: it only leads on to its niche, through the scene's trigger.
class g10_r3z1 : public View {
public:
    explicit g10_r3z1(const rt::ClipInit& init) : View(init) { gotoAndStop(1); }
    static rt::Needs needs() { return rt::Needs().child("t_r3z1in"); }
};

}  // namespace game::level10
