/*
 * Turns a JSON tree into a Value by recursion, so nested arrays become nested lists and integers
 * arrive as doubles like other numbers.
 */
#include "JsonValue.h"

namespace playtest {

Value jsonToValue(const nlohmann::json& j) {
    if (j.is_null()) return Value::none();
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number()) return j.get<double>();
    if (j.is_string()) return j.get<std::string>();
    if (j.is_array()) {
        std::vector<Value> list;
        for (auto& e : j) list.push_back(jsonToValue(e));
        return list;
    }
    return j.dump();
}

}  // namespace playtest
