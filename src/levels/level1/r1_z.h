#pragma once
#include "core/View.h"

namespace game::level1 {

// The little lock: the little metal key opens it on the lozenge.
class r1_z : public View {
public:
    explicit r1_z(const rt::ClipInit& init);
    void setState(const std::string& s);

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level1
