#pragma once
#include "PressClip.h"

namespace game::level10 {

// A figure of the figure wall (classes g10_mc_sxmv1 to g10_mc_sxmv7), counting once the six-legged object is in.
class g10_mc_sxmv : public PressClip {
public:
    explicit g10_mc_sxmv(const rt::ClipInit& init) : PressClip(init, "g10_tkey") {}

private:
    std::string& record() override;
};

}  // namespace game::level10
