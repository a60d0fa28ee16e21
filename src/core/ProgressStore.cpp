/*
 * Turns stored JSON into bounded integers and writes score tables back. Both readers pass values
 * through asInt, which gives nothing rather than a wrapped or cut number, and then apply their own
 * limits.
 */
#include "ProgressStore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
using nlohmann::json;

namespace {

std::optional<int> asInt(const json& v) {
    constexpr auto lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Tested first because nlohmann counts an unsigned number as an integer too.
    if (v.is_number_unsigned()) {
        auto u = v.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(hi)) return std::nullopt;
        return static_cast<int>(u);
    }
    if (v.is_number_integer()) {
        auto n = v.get<long long>();
        if (n < lo || n > hi) return std::nullopt;
        return static_cast<int>(n);
    }
    if (v.is_number_float()) {
        // A whole number written as 3.0 is still that number.
        double d = v.get<double>();
        // The range is checked before the cast, which is undefined beyond it; 3.5 fails the floor
        // test.
        if (std::isfinite(d) && d == std::floor(d) && d >= lo && d <= hi)
            return static_cast<int>(d);
    }
    return std::nullopt;
}

}  // namespace

ScoreTable readTable(const rt::LocalStore& store, const std::string& key) {
    ScoreTable t{};
    auto v = store.get(key);
    if (!v || !v->is_array()) return t;
    for (size_t i = 0; i < t.size() && i < v->size(); ++i) {
        int n = asInt((*v)[i]).value_or(0);
        // Out of range becomes 0, not the nearest limit.
        t[i] = n >= -kTableValueMax && n <= kTableValueMax ? n : 0;
    }
    return t;
}

std::optional<int> readLevelOk(const rt::LocalStore& store) {
    auto v = store.get("level_ok");
    if (!v) return std::nullopt;
    std::optional<int> mark = asInt(*v);
    if (!mark || *mark < 0) return std::nullopt;
    // Here a high value is lowered instead: 50 reads as 12.
    return std::min(*mark, kMarkMax);
}

void writeTable(rt::LocalStore& store, const std::string& key, const ScoreTable& table) {
    store.set(key, json(table));
}

}  // namespace game
