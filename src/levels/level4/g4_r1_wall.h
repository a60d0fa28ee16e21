#pragma once
#include "core/View.h"

namespace game::level4 {

// Four rings change a three-digit number by adding 2, halving, taking 2
// away and doubling; the number kept to 100..999, with anything above 999
// starting again from 100. It opens 500 ms after it reads 523, if it still
// does then. Nothing is kept: every visit starts from the authored number.
class g4_r1_wall : public View {
public:
    explicit g4_r1_wall(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int resultData = 523;
    static constexpr double kOpenDelayMs = 500;
    static constexpr double kRingStep = 45;

    // The number after a tap on the named child.
    static int step(int n, const std::string& tapped);

private:
    void onTap(const std::string& name, rt::Event& e) override;
    int number() const;
    void enterOpened();
};

}  // namespace game::level4
