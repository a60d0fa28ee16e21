#pragma once
#include "core/View.h"

namespace game::level10 {

// The button box's lid: a tap shows the inside of the box at once.
class g10_mc_r1boxgai : public View {
public:
    explicit g10_mc_r1boxgai(const rt::ClipInit& init);
    static rt::Needs needs() { return rt::Needs().child("area3"); }

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level10
