#pragma once
#include <nlohmann/json.hpp>

#include "Value.h"

namespace playtest {

// A stored value as the scripts see it: numbers, flags, texts and lists as
// themselves, null as none, an object as its JSON text.
Value jsonToValue(const nlohmann::json& j);

}  // namespace playtest
