#pragma once
#include "core/View.h"

namespace game::level1 {

// The cupboard's top: the stone button placed and pressed slides it open on
// the knob. The view's own timeline is the opening.
class r2_p_top : public View {
public:
    explicit r2_p_top(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kOpenedFrame = 10;

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void closed();
};

}  // namespace game::level1
