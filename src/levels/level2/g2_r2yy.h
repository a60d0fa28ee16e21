#pragma once
#include "Level2View.h"

namespace game::level2 {

// The stove's corner: the hammer to take; the stove is its clip `yymv`.
class g2_r2yy : public Level2View {
public:
    explicit g2_r2yy(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level2
