#pragma once
#include <map>
#include <string>

#include "Value.h"

namespace playtest {

// Names bound by `let`, and their expansion into command lines.
class Variables {
public:
    void set(const std::string& name, Value v) { values_[name] = std::move(v); }
    static bool validName(const std::string& name);
    // Replaces every ${NAME} and ${NAME[i]}; Failure for an unbound name or a
    // bad index.
    std::string expand(const std::string& text) const;

private:
    std::string lookup(const std::string& ref) const;
    std::map<std::string, Value> values_;
};

}  // namespace playtest
