#pragma once
#include "Gauge.h"

namespace game::level8 {

// Gauge 2 of room 3, worked with `g8_symbol`; room 3 wants its needle at -90 degrees.
class g8_r3_w2 : public Gauge {
public:
    explicit g8_r3_w2(const rt::ClipInit& init);
    static rt::Needs needs();
    static Setup setup();
};

}  // namespace game::level8
