#pragma once
#include "Level9View.h"

namespace game::level9 {

// The compartment under the black button: shut on every visit until the
// placed button is pressed.
class g9_r2ct : public Level9View {
public:
    explicit g9_r2ct(const rt::ClipInit& init);
    static rt::Needs needs() { return rt::Needs().child("ct").child("g9_mcwoodbtnon"); }
};

}  // namespace game::level9
