#pragma once
#include <array>

#include "core/View.h"

namespace game::level10 {

// The dial lock: four dials of eight symbols, each turning one way at a tap;
// showing the old paper's four symbols, it opens on the crowbar.
class g10_r3f : public View {
public:
    explicit g10_r3f(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kDials = 4, kSymbols = 8, kOpen = 2;
    static constexpr double kCheckMs = 500;

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void check();
    std::array<int*, kDials> dials();
    std::array<int, kDials> code();
};

}  // namespace game::level10
