#pragma once
#include "Level2View.h"

namespace game::level2 {

// Above the door: the butterfly-shaped object to take.
class g2_r4doortop : public Level2View {
public:
    explicit g2_r4doortop(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level2
