#pragma once
#include <cstdint>
#include <string>

namespace game {

// The arithmetic of scoring, kept apart from the clock so it can be checked
// at its edges. Everything is signed: a long wait gives a negative bonus.
class ScoreRules {
public:
    // Bonus for a find s whole seconds after the previous one.
    static int64_t findBonus(int64_t seconds);
    // Whole seconds between two clock readings in ms.
    static int64_t wholeSeconds(int64_t fromMs, int64_t toMs);
    // "12 Min 5 Sec " for 725 seconds: the text ends with a blank.
    static std::string timeText(int64_t totalSeconds);
};

}  // namespace game
