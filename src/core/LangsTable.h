#pragma once
#include <cstddef>

namespace game {

// One row of the message table; a null text silences its key.
struct LangRow {
    const char* key;
    const char* text;
};

// Every row of every level, in one constant table.
const LangRow* langRows(size_t& count);

}  // namespace game
