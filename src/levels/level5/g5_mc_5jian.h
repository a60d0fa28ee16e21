#pragma once
#include "core/View.h"

namespace game::level5 {

// An arrow button beside the turning handle: each press counts for the
// handle's current step, whichever arrow it is.
class g5_mc_5jian : public View {
public:
    explicit g5_mc_5jian(const rt::ClipInit& init);

    static rt::Needs needs() { return rt::Needs().child("area1"); }

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level5
