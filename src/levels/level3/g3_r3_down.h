#pragma once
#include "core/View.h"

namespace game::level3 {

// The long stick lying in a corner.
class g3_r3_down : public View {
public:
    explicit g3_r3_down(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level3
