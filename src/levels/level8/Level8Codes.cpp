/*
 * Draws the level's random codes and keeps each under one fixed key of the run's data, so a lock
 * and its clue agree as long as both ask through the same function. entry and number read a code
 * back and tolerate one that is too short or of the wrong type.
 */
#include "Level8Codes.h"

#include "levels/common/Degrees.h"
#include "core/ArrayUtil.h"

namespace game::level8 {

// The new draw is an argument, so it is made on every call, even when a stored code is returned.
nlohmann::json Level8Codes::leftRight(MainGame& root) {
    return root.getData("g8.rooms.r1_l1.puz", ArrayUtil::sample({"left", "right"}, 8, root.app().random()));
}

nlohmann::json Level8Codes::frameNumbers(MainGame& root) {
    return root.getData("g8.rooms.r4_frame.nums", ArrayUtil::sample({1, 2, 3, 4}, 5, root.app().random()));
}

nlohmann::json Level8Codes::symbolOrder(MainGame& root) {
    return root.getData("g8.rooms.r3_zu.nums", ArrayUtil::shuffle({1, 2, 3, 4, 5, 6}, root.app().random()));
}

nlohmann::json Level8Codes::wheelCode(MainGame& root) {
    return root.getData("g8.rooms.r4_zudi.number", ArrayUtil::randomNumbers(4, root.app().random()));
}

int Level8Codes::gaugeAngle(MainGame& root, const std::string& key, int fallback) {
    return common::wholeDegrees(root.getData(key, fallback), fallback);
}

nlohmann::json Level8Codes::entry(const nlohmann::json& code, size_t k) {
    return code.is_array() && k < code.size() ? code[k] : nlohmann::json();
}

int Level8Codes::number(const nlohmann::json& code, size_t k, int fallback) {
    nlohmann::json e = entry(code, k);
    return e.is_number() ? e.get<int>() : fallback;
}

}  // namespace game::level8
