/*
 * Cuts the argument text of a comparison into expression, operator and value. Both parsers share
 * splitAt and differ only in how they read what follows the operator: the whole remainder, or one
 * value and then a command.
 */
#include "Comparison.h"

#include "Failure.h"
#include "Words.h"

namespace playtest {

std::string Comparison::splitAt(const std::string& args, Comparison& c) {
    // The first operator with a space before it and a space or the end after it wins, so in "a==b
    // == 1" the expression is "a==b".
    for (size_t i = 1; i + 1 < args.size(); ++i) {
        bool isOp = (args[i] == '=' || args[i] == '!') && args[i + 1] == '=';
        bool spaced = args[i - 1] == ' ' && (i + 2 == args.size() || args[i + 2] == ' ');
        if (!isOp || !spaced) continue;
        c.expr = trim(args.substr(0, i));
        c.equal = args[i] == '=';
        if (c.expr.empty()) break;
        return args.substr(i + 2);
    }
    throw Failure("expected EXPR == VALUE or EXPR != VALUE");
}

Comparison Comparison::parseExpect(const std::string& args) {
    Comparison c;
    c.value = parseValue(splitAt(args, c));
    return c;
}

Comparison Comparison::parseIf(const std::string& args) {
    Comparison c;
    std::string after = trim(splitAt(args, c));
    // The quotes allow a value that is empty or holds spaces: from '"" tap x' the value is empty
    // and the command is "tap x".
    if (!after.empty() && after.front() == '"') {
        size_t close = after.find('"', 1);
        if (close == std::string::npos) throw Failure("unclosed quote in the value");
        c.value = after.substr(1, close - 1);
        c.rest = trim(after.substr(close + 1));
    } else {
        auto [word, rest] = splitWord(after);
        c.value = word;
        c.rest = rest;
    }
    if (c.rest.empty()) throw Failure("no command after the comparison");
    return c;
}

}  // namespace playtest
