#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace rt {

// Lists and objects nested deeper than this are refused before parsing: the
// JSON library copies, compares and writes values recursively, so a deeper
// file (content or save, hand-made or hostile) would overflow the stack.
// Authored content nests a handful of levels, a save two.
constexpr int kMaxJsonDepth = 64;

// The deepest nesting of lists and objects in a JSON text, texts in quotes
// skipped; one pass, no recursion, meaningful for broken JSON too.
int jsonDepth(std::string_view text);

// Parses a whole JSON text into `out`. Returns "" on success, else what is
// wrong in one line: nesting too deep, a syntax fault, or a number beyond
// the range of a double.
std::string parseJson(std::string_view text, nlohmann::json& out);

}  // namespace rt
