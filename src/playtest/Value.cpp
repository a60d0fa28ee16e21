/*
 * Prints values and picks single elements out of them. str() chooses by the held type, recursing
 * through lists and sending numbers to formatNumber().
 */
#include "Value.h"

#include <cmath>
#include <cstdio>

namespace playtest {

std::string formatNumber(double d) {
    if (std::isnan(d)) return "nan";
    // Rounding comes first so that the whole-number test sees the value to be printed: 2.00001
    // becomes 2 and prints as "2", while 1.5 becomes "1.5000" and then loses its zeros.
    double r = std::round(d * 10000.0) / 10000.0;
    if (r == 0) r = 0;  // no "-0"
    char buf[64];
    if (r == std::floor(r) && std::abs(r) < 1e15) {
        std::snprintf(buf, sizeof buf, "%.0f", r);
        return buf;
    }
    std::snprintf(buf, sizeof buf, "%.4f", r);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

double normaliseDegrees(double d) {
    // fmod keeps the sign of d and leaves r between -360 and 360, so one correction is enough: 270
    // becomes -90, and -180 becomes 180.
    double r = std::fmod(d, 360.0);
    if (r <= -180) r += 360;
    if (r > 180) r -= 360;
    return r;
}

std::string Value::str() const {
    struct Print {
        std::string operator()(None) const { return "none"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(double d) const { return formatNumber(d); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const std::vector<Value>& l) const {
            std::string out;
            for (size_t i = 0; i < l.size(); ++i) out += (i ? "," : "") + l[i].str();
            return out;
        }
    };
    return std::visit(Print{}, v);
}

// The ok flag tells a missing element from one that is itself none. Texts are indexed by byte.
Value Value::at(size_t i, bool& ok) const {
    ok = true;
    if (isList() && i < list().size()) return list()[i];
    if (auto* s = std::get_if<std::string>(&v); s && i < s->size()) return std::string(1, (*s)[i]);
    ok = false;
    return none();
}

}  // namespace playtest
