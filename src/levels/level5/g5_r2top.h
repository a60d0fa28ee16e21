#pragma once
#include "core/View.h"

namespace game::level5 {

// A lid above the shelf in room 2 that lifts at a tap on what lies under it.
class g5_r2top : public View {
public:
    explicit g5_r2top(const rt::ClipInit& init);

    static rt::Needs needs() { return rt::Needs().child("area1").atLeast(2); }

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level5
