#pragma once
#include "levels/common/OpenAtTap.h"

namespace game::level10 {

// The bed: shut on every visit, opened at a tap on the old paper stuck to its
// board, which only the fork frees.
class g10_r2bed : public common::OpenAtTap {
public:
    explicit g10_r2bed(const rt::ClipInit& init) : OpenAtTap(init, kOpen, "g10_paper", {}, "area1") {}
    static rt::Needs needs() { return rt::Needs().child("area1").child("g10_paper").child("cazim").atLeast(kOpen); }

    static constexpr int kOpen = 5;

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void freePaper();
};

}  // namespace game::level10
