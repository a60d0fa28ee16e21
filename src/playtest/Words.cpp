/*
 * Trims, splits and parses pieces of command text. The number parsers require the whole trimmed
 * text to be used up and throw a Failure otherwise.
 */
#include "Words.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "Failure.h"

namespace playtest {

namespace {
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

std::pair<std::string, std::string> splitWord(const std::string& s) {
    std::string t = trim(s);
    size_t i = 0;
    while (i < t.size() && !blank(t[i])) ++i;
    return {t.substr(0, i), trim(t.substr(i))};
}

std::string parseValue(const std::string& s) {
    std::string t = trim(s);
    // The size test keeps a lone quote from counting as both ends. Blanks inside the quotes
    // survive.
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') return t.substr(1, t.size() - 2);
    return t;
}

long parseInt(const std::string& s, const std::string& what) {
    std::string t = trim(s);
    // strtol reports overflow through errno but does not clear it, so an old value would look like
    // a failure.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(t.c_str(), &end, 10);
    if (t.empty() || *end != '\0' || errno == ERANGE) throw Failure(what + " must be a whole number, not '" + t + "'");
    return v;
}

double parseNumber(const std::string& s, const std::string& what) {
    std::string t = trim(s);
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    // The finite test refuses "inf" and "nan", which strtod accepts, and overflows such as 1e999.
    if (t.empty() || *end != '\0' || !std::isfinite(v)) throw Failure(what + " must be a number, not '" + t + "'");
    return v;
}

}  // namespace playtest
