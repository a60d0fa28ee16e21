#pragma once
#include "Level2View.h"

namespace game::level2 {

// The code box's content: a door key bound by a rope that the red-hot stick breaks.
class g2_r2ct : public Level2View {
public:
    explicit g2_r2ct(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void takeKey();
    rt::MovieClip* rope() const;
};

}  // namespace game::level2
