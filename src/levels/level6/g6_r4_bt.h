#pragma once
#include "core/View.h"

namespace game::level6 {

// The paper box: two taps undo its two catches ("m0", "m1", "m2"), and the
// paper lies inside. Every visit finds it shut.
class g6_r4_bt : public View {
public:
    explicit g6_r4_bt(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level6
