#include "ScoreRules.h"

namespace game {

int64_t ScoreRules::findBonus(int64_t s) {
    if (s <= 10) return s * 1000;
    if (s <= 120) return 10000 - 10 * s;
    return 10000 - 30 * s;
}

int64_t ScoreRules::wholeSeconds(int64_t fromMs, int64_t toMs) {
    int64_t d = toMs - fromMs;
    // Floor, not truncation, should a clock ever read earlier than the mark.
    return d >= 0 ? d / 1000 : -((-d + 999) / 1000);
}

std::string ScoreRules::timeText(int64_t total) {
    int64_t m = total / 60;
    if (total < 0 && total % 60 != 0) --m;
    int64_t sec = total - 60 * m;
    return std::to_string(m) + " Min " + std::to_string(sec) + " Sec ";
}

}  // namespace game
