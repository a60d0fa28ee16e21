#pragma once
#include "Level9View.h"

namespace game::level9 {

// The star cabinet: the star placed, it opens and its lit compartment keeps
// glowing, frames 35 to 50 over and over, with the handle inside.
class g9_r4gui : public Level9View {
public:
    explicit g9_r4gui(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kLoopFrom = 35, kLoopTo = 50;

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level9
