#pragma once
#include "Level9View.h"

namespace game::level9 {

// The eye lock's opening: shut until the eye button plays it, open on the
// star from then on.
class g9_mc_r3ymv : public Level9View {
public:
    explicit g9_mc_r3ymv(const rt::ClipInit& init);
    static rt::Needs needs() { return rt::Needs().child("g9_star").atLeast(kOpen); }

    static constexpr int kStarShows = 28, kOpen = 35;

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level9
