#pragma once
#include <string>

#include "PieceCloseUp.h"

namespace game::level8 {

// A gauge close-up: its piece placed and tapped opens it (again on every
// visit), and from the open frame on its needle turns 30 degrees a tap. The
// angle is kept for the run, in whole degrees, for room 3 to read.
class Gauge : public PieceCloseUp {
public:
    struct Setup {
        std::string piece;       // the item placed, and its picture's name
        std::string missingKey;  // a tap on the empty place without it
        std::string angleKey;    // the per-run key of the needle's angle
    };
    Gauge(const rt::ClipInit& init, Setup setup);
    static rt::Needs needsOf(const Setup& s);

    static constexpr int kOpenFrame = 16;
    static constexpr int kStep = 30;

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void showAngle();

    Setup setup_;
    int angle_ = 0;
    bool needleLive_ = false;  // the open frame was reached this visit
};

}  // namespace game::level8
