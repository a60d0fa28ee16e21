#pragma once
#include "core/View.h"

namespace game::level10 {

// The button box: its lid stays hidden on every visit until a press of the
// X-shaped button shows it.
class g10_r1box : public View {
public:
    explicit g10_r1box(const rt::ClipInit& init) : View(init) {
        gotoAndStop(1);
        show("boxgai", false);
    }
    static rt::Needs needs() { return rt::Needs().child("szblock").child("boxgai"); }
};

}  // namespace game::level10
