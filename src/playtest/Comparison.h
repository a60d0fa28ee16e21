#pragma once
#include <string>

#include "Value.h"

namespace playtest {

// `EXPR == VALUE` or `EXPR != VALUE`, as `expect` and `if` write it.
class Comparison {
public:
    std::string expr;
    bool equal = true;
    std::string value;
    std::string rest;  // for `if`: the command after the value

    // expect: the VALUE is the rest of the line.
    static Comparison parseExpect(const std::string& args);
    // if: the VALUE is one word or a quoted string; the rest is the command.
    static Comparison parseIf(const std::string& args);

    bool holds(const Value& actual) const { return (actual.str() == value) == equal; }
    std::string op() const { return equal ? "==" : "!="; }

private:
    // Splits at the operator; returns the text after it.
    static std::string splitAt(const std::string& args, Comparison& c);
};

}  // namespace playtest
