#pragma once
#include "Level2View.h"

namespace game::level2 {

// The flake clip of the ring: it opens once the press keys are solved and holds the stone flake.
class g2_r2quanmv : public Level2View {
public:
    explicit g2_r2quanmv(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level2
