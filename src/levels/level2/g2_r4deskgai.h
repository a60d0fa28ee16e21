#pragma once
#include "Level2View.h"

namespace game::level2 {

// The desk's open drawer with the yellow stone ball.
class g2_r4deskgai : public Level2View {
public:
    explicit g2_r4deskgai(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level2
