#pragma once
#include "core/View.h"

namespace game::level0 {

// Where the paper with the box code lies.
class g0_r1_sz : public View {
public:
    explicit g0_r1_sz(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level0
