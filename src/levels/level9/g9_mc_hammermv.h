#pragma once
#include "Level9View.h"

namespace game::level9 {

// The hammer's swing: at its frame 20 it strikes, and the wall starts to break.
class g9_mc_hammermv : public Level9View {
public:
    explicit g9_mc_hammermv(const rt::ClipInit& init);
    static rt::Needs needs() { return rt::Needs().atLeast(kStrikes); }

    static constexpr int kStrikes = 20;
};

}  // namespace game::level9
