#pragma once
#include <string>
#include <variant>
#include <vector>

namespace playtest {

// A value a script reads or binds: none, a flag, a number, a text or a list.
struct Value {
    struct None {};
    std::variant<None, bool, double, std::string, std::vector<Value>> v;

    Value() = default;
    Value(bool b) : v(b) {}
    Value(int n) : v(double(n)) {}
    Value(long n) : v(double(n)) {}
    Value(double d) : v(d) {}
    Value(const char* s) : v(std::string(s)) {}
    Value(std::string s) : v(std::move(s)) {}
    Value(std::vector<Value> l) : v(std::move(l)) {}
    static Value none() { return Value(); }

    bool isNone() const { return std::holds_alternative<None>(v); }
    bool isList() const { return std::holds_alternative<std::vector<Value>>(v); }
    const std::vector<Value>& list() const { return std::get<std::vector<Value>>(v); }

    // The printed form: whole numbers without decimals, else at most four,
    // never "-0"; flags true/false; lists comma-joined; none as "none".
    std::string str() const;
    // Element i of a list, or character i of a text.
    Value at(size_t i, bool& ok) const;
};

std::string formatNumber(double d);
// Rotations print normalised into (-180, 180].
double normaliseDegrees(double d);

}  // namespace playtest
