#pragma once
#include <cstddef>
#include <span>

namespace game {

// One row of the message table; a null text silences its key.
struct LangRow {
    const char* key;
    const char* text;
};

using LangRows = std::span<const LangRow>;

}  // namespace game
