#pragma once
#include <array>
#include <optional>
#include <string>

#include "runtime/LocalStore.h"

namespace game {

// Checked reads of the progress store: the file may come from an older
// build or be edited by hand, so nothing read from it is trusted.
constexpr int kLevelCount = 11;
using ScoreTable = std::array<int, kLevelCount>;
// The highest mark the game writes: level 0 counts as 11, and finishing it
// once more raises the mark one past that.
constexpr int kMarkMax = kLevelCount + 1;
// A score or a time read from a table lies within plus or minus this, so
// sums, negations and the texts made of them stay in range.
constexpr int kTableValueMax = 999'999'999;

// A table that is missing, short, long or holds non-integers reads as eleven
// integers, with padding, non-integers and values beyond kTableValueMax 0.
ScoreTable readTable(const rt::LocalStore& store, const std::string& key);
// The unlocked-level mark, at most kMarkMax; a non-integer or a negative
// mark counts as absent (no mark opens levels 0 and 1, as a mark of 0 does).
std::optional<int> readLevelOk(const rt::LocalStore& store);
void writeTable(rt::LocalStore& store, const std::string& key, const ScoreTable& table);

}  // namespace game
