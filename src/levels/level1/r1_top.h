#pragma once
#include <array>

#include "core/View.h"
#include "runtime/Scheduler.h"

namespace game::level1 {

// The top: the knob placed, two knobs set on 16 open the cover; the
// half-moon object placed, three rotors set open the box on the little key.
class r1_top : public View {
public:
    explicit r1_top(const rt::ClipInit& init);
    static rt::Needs needs();

    static constexpr int kKnobOpen = 16;
    static constexpr int kKnobStep = 5;
    static constexpr int kCoverDelayMs = 500;
    static constexpr std::array<int, 3> kTargets{-90, 90, -90};

    // Whole degrees into (-180, 180].
    static int normalised(int degrees);

private:
    enum class Step { Placing, Knobs, Rotors, Done };

    void onTap(const std::string& name, rt::Event& e) override;
    void placeKnob();
    void turnKnob(const std::string& name);
    void openCover();
    void placeHalfMoon();
    void turnRotor(int k);
    void openBox();
    rt::MovieClip* rotor(int k) const { return clip("y" + std::to_string(k + 1)); }

    Step step_ = Step::Placing;
    std::array<int, 2> direction_{1, 1};  // leftball, rightball
    std::array<int, 3> angles_{};         // y1..y3, the display follows them
    bool coverPending_ = false;
};

}  // namespace game::level1
