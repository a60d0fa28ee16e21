#pragma once
#include <array>

namespace game::level3 {

// The order the big pan lights its stars in, and the order the desk's stars
// open on: one list, so the clue and its lock cannot drift apart.
constexpr std::array<const char*, 5> kStars{"n0", "n1", "n2", "n3", "n4"};
constexpr std::array<const char*, 7> kStarOrder{"n1", "n3", "n2", "n4", "n0", "n1", "n4"};

}  // namespace game::level3
