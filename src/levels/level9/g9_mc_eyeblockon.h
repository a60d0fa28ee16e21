#pragma once
#include <array>

#include "Level9View.h"

namespace game::level9 {

// The eye button, once placed: pressed with the dials at 6, 4 and 9 it
// sinks in, and at its frame 10 the eye lock opens.
class g9_mc_eyeblockon : public Level9View {
public:
    explicit g9_mc_eyeblockon(const rt::ClipInit& init);
    static rt::Needs needs() { return rt::Needs().child("area1").atLeast(kOpens); }

    static constexpr int kOpens = 10;
    static constexpr std::array<int, 3> kDials = {6, 4, 9};  // the faces of s1, s2 and s3 that open the eye

private:
    void onTap(const std::string& name, rt::Event& e) override;
    bool dialsSet();
};

}  // namespace game::level9
