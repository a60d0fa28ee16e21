/*
 * Compares JSON lists and draws random ones; each random choice goes through pick, which turns one
 * uniform fraction into an index. The number-to-text match in sameElement reaches the top level
 * only: [3] equals ["3"], but [[3]] differs from [["3"]]. A value that is no array raises no
 * error: equal gives false, shuffle and sample an empty list.
 */
#include "ArrayUtil.h"

#include <charconv>
#include <optional>
#include <utility>

namespace game {
using nlohmann::json;

namespace {

// The number a whole text reads as; none for an empty or partly numeric text.
std::optional<double> textNumber(const std::string& s) {
    double v = 0;
    const char* end = s.data() + s.size();
    // from_chars ignores the locale and stops at the first character it cannot use, so ptr must
    // reach end: "3.0" reads as 3, but " 3" and "+3" give none.
    auto [ptr, ec] = std::from_chars(s.data(), end, v);
    if (s.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return v;
}

bool numberEqualsText(const json& number, const json& text) {
    auto v = textNumber(text.get<std::string>());
    return v && *v == number.get<double>();
}

}  // namespace

bool ArrayUtil::sameElement(const json& x, const json& y) {
    if (x.is_number() && y.is_string()) return numberEqualsText(x, y);
    if (x.is_string() && y.is_number()) return numberEqualsText(y, x);
    return x == y;
}

// Needs count of at least 1, as count - 1 wraps at 0; the callers here see to that. With count 10,
// a fraction of 0.37 gives 3, and a product that reaches 10 is held at 9.
size_t ArrayUtil::pick(rt::Random& random, size_t count) {
    auto i = static_cast<size_t>(random.uniform() * static_cast<double>(count));
    return i < count ? i : count - 1;
}

bool ArrayUtil::equal(const json& a, const json& b, rt::App* trace) {
    if (trace) trace->trace("ArrayUtil.equal " + a.dump() + " " + b.dump());
    if (!a.is_array() || !b.is_array() || a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!sameElement(a[i], b[i])) return false;
    return true;
}

json ArrayUtil::randomNumbers(unsigned n, rt::Random& random) {
    json out = json::array();
    for (unsigned i = 0; i < n; ++i) out.push_back(static_cast<int>(pick(random, 10)));
    return out;
}

json ArrayUtil::shuffle(const json& a, rt::Random& random) {
    if (!a.is_array()) return json::array();
    json out = a;
    // Fisher-Yates: a sort with a random comparison is undefined in C++.
    for (size_t i = out.size(); i > 1; --i) std::swap(out[i - 1], out[pick(random, i)]);
    return out;
}

json ArrayUtil::sample(const json& a, unsigned n, rt::Random& random, rt::App* trace) {
    json out = json::array();
    if (!a.is_array() || a.empty()) return out;
    for (unsigned i = 0; i < n; ++i) out.push_back(a[pick(random, a.size())]);
    if (trace) trace->trace("ArrayUtil.sample " + out.dump());
    return out;
}

}  // namespace game
