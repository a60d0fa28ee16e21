#pragma once
#include "Level2View.h"

namespace game::level2 {

// Room 4: the butterfly above the door until it is found, and the exit door.
class g2_r4 : public Level2View {
public:
    explicit g2_r4(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level2
