/*
 * Draws a code digit by digit, offers it as the default for one stored key, and parses whatever
 * the store gives back.
 */
#include "Level4Code.h"

#include <cmath>

namespace game::level4 {

unsigned Level4Code::getRandNumber(rt::Random& random, int n) {
    unsigned v = 0;
    for (int k = 0; k < n; ++k) {
        // A draw of 0.26 gives floor(3.1) = 3, while 0.97 gives floor(10.2) = 10, which the next
        // line turns into 1.
        auto d = static_cast<unsigned>(std::floor(random.uniform() * 10 + 0.5));
        if (d > 9 || d < 1) d = 1;
        v = v * 10 + d;
    }
    return v;
}

std::string Level4Code::text(MainGame& root, rt::Random& random) {
    // The default is computed before the call, so every read advances the random sequence even
    // when a code is already stored.
    const nlohmann::json& v = root.getData(kKey, std::to_string(getRandNumber(random, 4)));
    if (v.is_string()) return v.get<std::string>();
    return v.dump();  // a number as its decimal text
}

std::optional<unsigned> Level4Code::value(MainGame& root, rt::Random& random) {
    std::string s = text(root, random);
    // Nine digits reach 999999999 at most, which fits a 32-bit unsigned, so the loop below cannot
    // overflow.
    if (s.empty() || s.size() > 9) return std::nullopt;
    unsigned n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<unsigned>(c - '0');
    }
    return n;
}

}  // namespace game::level4
