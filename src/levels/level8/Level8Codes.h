#pragma once
#include <nlohmann/json.hpp>

#include "core/MainGame.h"

namespace game::level8 {

// The level's per-run codes. Each is drawn by whichever of its lock and its
// clue is built first in a run, and read back by the other.
struct Level8Codes {
    // Eight moves, each "left" or "right".
    static nlohmann::json leftRight(MainGame& root);
    // Five numbers, each 1 to 4.
    static nlohmann::json frameNumbers(MainGame& root);
    // The numbers 1 to 6, each once.
    static nlohmann::json symbolOrder(MainGame& root);
    // Four digits, each 0 to 9.
    static nlohmann::json wheelCode(MainGame& root);
    // A stored gauge angle, whole degrees (0 until the needle is first turned).
    static int gaugeAngle(MainGame& root, const std::string& key, int fallback = 0);

    // Entry k of a code, or null when the code is no list or is shorter.
    static nlohmann::json entry(const nlohmann::json& code, size_t k);
    // Entry k as a number, or `fallback`.
    static int number(const nlohmann::json& code, size_t k, int fallback = 0);

    static constexpr const char* kGauge1 = "g8.rooms.r3_w1.degree";
    static constexpr const char* kGauge2 = "g8.rooms.r3_w2.degree";
};

}  // namespace game::level8
