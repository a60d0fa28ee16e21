#pragma once
#include "core/View.h"

namespace game::level10 {

// The odd tile of the floor: the dagger prises it up, and the X-shaped
// button lies in the hole beneath.
class g10_r4brick : public View {
public:
    explicit g10_r4brick(const rt::ClipInit& init);
    static rt::Needs needs() { return rt::Needs().child("area1").child("swordmv").child("brickmv"); }

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level10
