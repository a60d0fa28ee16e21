#pragma once
#include <array>

#include "core/View.h"

namespace game::level1 {

// The lozenge socket: once the lozenge is in, the symbols of the panel's
// order fade in and out one after another, over and over.
class r2_yq : public View {
public:
    explicit r2_yq(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr std::array<int, 6> kClue{3, 2, 1, 4, 3, 0};  // 0: a blank
    static constexpr double kFadeSeconds = 1;
    static constexpr int kHoldMs = 1000;

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void startCycle();
    void onTick();
    void startStep();
    void showClueEntry();
    void stepDone();

    int clueIndex_ = 0;
    int stepIndex_ = 0;  // 0 fade in, 1 hold, 2 fade out
    bool busy_ = false;
};

}  // namespace game::level1
