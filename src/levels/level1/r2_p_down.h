#pragma once
#include "core/View.h"

namespace game::level1 {

// The cupboard's bottom: its cover pried open by the sword, on the slider.
class r2_p_down : public View {
public:
    explicit r2_p_down(const rt::ClipInit& init);
    void setState(const std::string& s);

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level1
