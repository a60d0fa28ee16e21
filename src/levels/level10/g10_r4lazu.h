#pragma once
#include "levels/common/OpenAtTap.h"

namespace game::level10 {

// The drawer: shut on every visit, opened and shut again by taps; it holds nothing.
class g10_r4lazu : public common::OpenAtTap {
public:
    explicit g10_r4lazu(const rt::ClipInit& init) : OpenAtTap(init, kOpen, "", {}, "area1") {}
    static rt::Needs needs() { return rt::Needs().child("area1").child("area2").atLeast(kOpen); }

    static constexpr int kOpen = 5;

private:
    void onTap(const std::string& name, rt::Event& e) override;
};

}  // namespace game::level10
