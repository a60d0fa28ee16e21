/*
 * Reads and writes the level's codes and flags through the root's store, so views that never meet
 * share one value by using the same key. Codes pass through numbers() on the way out, which turns
 * stored JSON into plain integers.
 */
#include "Level7Store.h"

#include "core/ArrayUtil.h"

namespace game::level7 {

std::vector<int> Level7Store::wheelsCode(MainGame* r) {
    if (!r) return {};
    // The draw is an argument, so it is made on each call, even when getData returns a code stored
    // earlier.
    return numbers(r->getData(kWheelsCode, ArrayUtil::randomNumbers(4, r->app().random())));
}

std::vector<int> Level7Store::nineOrder(MainGame* r) { return shuffled(r, kNineOrder, 9); }
std::vector<int> Level7Store::fiveOrder(MainGame* r) { return shuffled(r, kFiveOrder, 5); }
std::vector<int> Level7Store::stoneOrder(MainGame* r) { return shuffled(r, kStoneOrder, 4); }

std::vector<int> Level7Store::shuffled(MainGame* r, const std::string& key, int count) {
    if (!r) return {};
    nlohmann::json ordered = nlohmann::json::array();
    for (int k = 1; k <= count; ++k) ordered.push_back(k);
    return numbers(r->getData(key, ArrayUtil::shuffle(ordered, r->app().random())));
}

// A stored entry that is no whole number reads as -1, which no press or digit matches.
std::vector<int> Level7Store::numbers(const nlohmann::json& list) {
    // A bad entry is replaced, not dropped, so the others keep their places: 4, "x", 2 reads as 4,
    // -1, 2.
    std::vector<int> out;
    if (!list.is_array()) return out;
    for (const auto& v : list) out.push_back(v.is_number_integer() ? v.get<int>() : -1);
    return out;
}

// Only a stored boolean true counts; a number 1 or a string reads as false.
bool Level7Store::flag(MainGame* r, const std::string& key) { return r && r->getData(key, false) == true; }

void Level7Store::setFlag(MainGame* r, const std::string& key) {
    if (r) r->setData(key, true);
}

void Level7Store::solve(MainGame* r, const std::string& key, const std::string& sound) {
    if (!r || flag(r, key)) return;
    setFlag(r, key);
    r->playmusic(sound);
}

}  // namespace game::level7
