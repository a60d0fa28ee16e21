#pragma once
#include <optional>
#include <string>

#include "core/MainGame.h"
#include "runtime/Random.h"

namespace game::level4 {

// The level's four-digit code, drawn once a run by whichever view reads it
// first: every reader passes a fresh draw as the default of the same key.
class Level4Code {
public:
    static constexpr const char* kKey = "g4.rooms.r4_zu.number";

    // n digits, each the nearest whole number to a tenth-scaled draw; 0 and
    // 10 become 1, so the digit 1 comes twice as often as any other.
    static unsigned getRandNumber(rt::Random& random, int n);
    // The run's code as the decimal text stored, fixing it on the first read.
    static std::string text(MainGame& root, rt::Random& random);
    // The same as a number; none when the stored value reads as no number.
    static std::optional<unsigned> value(MainGame& root, rt::Random& random);
};

}  // namespace game::level4
