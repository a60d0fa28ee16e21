#pragma once
#include "core/View.h"

namespace game::level5 {

// The dagger stuck in the pillar, taken at a tap.
class g5_r3_z1 : public View {
public:
    explicit g5_r3_z1(const rt::ClipInit& init);

    static rt::Needs needs() { return rt::Needs().child("knife").child("g5_knife"); }

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level5
