#pragma once
#include "core/View.h"

namespace game::level3 {

// The key box: the iron key opens it on the stone button.
class g3_r2_tai_box : public View {
public:
    explicit g3_r2_tai_box(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void declareStates();
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level3
