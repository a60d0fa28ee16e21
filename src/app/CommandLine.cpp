/*
 * Turns the arguments into a CommandLine in one pass from left to right. Each flag fills its
 * field, so a repeated one overrides the earlier value, and the first bad argument ends the pass
 * with Bad and a message. --help does not end it, so a bad flag after it still gives Bad.
 */
#include "CommandLine.h"

#include <cctype>
#include <climits>
#include <cstdlib>

namespace {

// A whole number from `min` to `max`, nothing else in the text.
bool wholeNumber(const std::string& s, long min, long max, long& out) {
    // At most nine digits, 999999999, fit even a 32-bit long, so strtol cannot overflow. Signs and
    // spaces fail the digit test.
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    out = std::strtol(s.c_str(), nullptr, 10);
    return out >= min && out <= max;
}

}  // namespace

std::string CommandLine::usage() { return "usage: escape [--size WxH] [--fullscreen] [--content FILE] [--help]"; }

std::string CommandLine::help() {
    return usage() + "\n"
           "  --size WxH      window size in pixels (default 1136x640)\n"
           "  --fullscreen    fill the screen\n"
           "  --content FILE  play another entry file instead of the game's game.json\n"
           "  --help          show this\n";
}

bool CommandLine::readSize(const std::string& v) {
    auto x = v.find('x');
    long w, h;
    // Splits at the first x: "1136x640" gives 1136 and 640, while "10x20x30" leaves "20x30", which
    // is refused. The fields change only when both halves pass.
    if (x == std::string::npos || !wholeNumber(v.substr(0, x), 1, 16384, w) || !wholeNumber(v.substr(x + 1), 1, 16384, h))
        return false;
    width = static_cast<int>(w), height = static_cast<int>(h);
    return true;
}

bool CommandLine::readFrames(const std::string& v) { return wholeNumber(v, 0, LONG_MAX / 2, frames); }

CommandLine CommandLine::parse(const std::vector<std::string>& args) {
    CommandLine c;
    auto bad = [&c](const std::string& why) {
        c.outcome = Outcome::Bad;
        c.error = why;
        return c;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool takesValue = a == "--size" || a == "--content" || a == "--frames";
        // Checked before any ++i below, which would otherwise read past the end. The next argument
        // is taken as the value even if it looks like a flag.
        if (takesValue && i + 1 >= args.size()) return bad(a + " needs a value");
        if (a == "--help") c.outcome = Outcome::Help;
        else if (a == "--fullscreen") c.fullscreen = true;
        else if (a == "--size") {
            if (!c.readSize(args[++i])) return bad("--size wants WxH, like 1136x640, not '" + args[i] + "'");
        } else if (a == "--content") {
            c.content = args[++i];
            if (c.content.empty()) return bad("--content needs a file");
        } else if (a == "--frames") {
            if (!c.readFrames(args[++i])) return bad("--frames wants a whole number, not '" + args[i] + "'");
        } else {
            return bad("unknown flag '" + a + "'");
        }
    }
    return c;
}
