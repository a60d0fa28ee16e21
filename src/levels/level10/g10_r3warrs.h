#pragma once
#include "PressClip.h"

namespace game::level10 {

// An arrow of the arrow wall (classes g10_r3warrs1 to g10_r3warrs5), counting once the triangle is in.
class g10_r3warrs : public PressClip {
public:
    explicit g10_r3warrs(const rt::ClipInit& init) : PressClip(init, "g10_triangle") {}

private:
    std::string& record() override;
};

}  // namespace game::level10
