#pragma once
#include "Gauge.h"

namespace game::level8 {

// Gauge 1 of room 3, worked with `g8_fc`; room 3 wants its needle at 180 degrees.
class g8_r3_w1 : public Gauge {
public:
    explicit g8_r3_w1(const rt::ClipInit& init);
    static rt::Needs needs();
    static Setup setup();
};

}  // namespace game::level8
