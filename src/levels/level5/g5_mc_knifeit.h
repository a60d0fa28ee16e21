#pragma once
#include "core/View.h"

namespace game::level5 {

// The dagger at the picture frame: used on the partition, it cuts it and
// leaves the scene's frame pried up for good.
class g5_mc_knifeit : public View {
public:
    explicit g5_mc_knifeit(const rt::ClipInit& init);

    static constexpr int kCut = 35;

    static rt::Needs needs() { return rt::Needs().child("area1").atLeast(kCut); }

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level5
