#pragma once
#include "core/View.h"

namespace game::level3 {

// The moon-and-star lock: the small stick lies free; placed and tapped, it opens on the wrench.
class g3_r1_z : public View {
public:
    explicit g3_r1_z(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void declareStates();
    void onTap(const std::string& name, rt::Event& e) override;
    static constexpr int kWrenchFrame = 9;
    static constexpr int kOpenStop = 12;
};

}  // namespace game::level3
