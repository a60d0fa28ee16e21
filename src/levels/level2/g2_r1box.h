#pragma once
#include "Level2View.h"

namespace game::level2 {

// The butterfly box: the butterfly installed in it opens on the odd object.
class g2_r1box : public Level2View {
public:
    explicit g2_r1box(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level2
