#pragma once
#include "core/View.h"

namespace game::level3 {

// A deep hole: the handle is reached only with the long stick.
class g3_r2_underground : public View {
public:
    explicit g3_r2_underground(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level3
