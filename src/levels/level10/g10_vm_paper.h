#pragma once
#include "core/View.h"

namespace game::level10 {

// The old paper enlarged in the item viewer: it shows the dial code's four
// symbols, drawn as the dials draw them.
class g10_vm_paper : public View {
public:
    explicit g10_vm_paper(const rt::ClipInit& init);
    static rt::Needs needs() { return rt::Needs().child("p1").child("p2").child("p3").child("p4"); }
};

}  // namespace game::level10
