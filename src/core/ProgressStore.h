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

// A table that is missing, short, long or holds non-integers reads as eleven
// integers, with padding and non-integers 0.
ScoreTable readTable(const rt::LocalStore& store, const std::string& key);
// The unlocked-level mark; a non-integer counts as absent.
std::optional<int> readLevelOk(const rt::LocalStore& store);
void writeTable(rt::LocalStore& store, const std::string& key, const ScoreTable& table);

}  // namespace game
