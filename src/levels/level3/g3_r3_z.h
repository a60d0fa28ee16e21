#pragma once
#include "core/View.h"

namespace game::level3 {

// The missile: the brick stops it, which clears the way to the block panel.
class g3_r3_z : public View {
public:
    explicit g3_r3_z(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void declareStates();
    void onTap(const std::string& name, rt::Event& e) override;
    static constexpr int kRestFrame = 38;
    static constexpr const char* kBlockedKey = "g3_r3.missle.blocked";
    bool blocked_ = false;
};

}  // namespace game::level3
