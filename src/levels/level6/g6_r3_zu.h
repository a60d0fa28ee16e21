#pragma once
#include "core/View.h"

namespace game::level6 {

// The pillar with a pyramid-shaped socket: the pyramid set in it opens at a
// tap on the button inside.
class g6_r3_zu : public View {
public:
    explicit g6_r3_zu(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
    rt::DisplayObject* button() const;
};

}  // namespace game::level6
