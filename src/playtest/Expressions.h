#pragma once
#include <map>
#include <set>
#include <string>

#include "Session.h"
#include "Value.h"

namespace playtest {

// Evaluates an EXPR against the running app: the runtime answers what it
// knows, the game's probe the rest ("none" when it has no answer).
class Expressions {
public:
    explicit Expressions(Session& session);
    // Failure for an unknown expression or a reference that finds nothing.
    Value eval(const std::string& expr);

private:
    Value frame(const std::string& arg);
    Value store(const std::string& arg);
    Value visible(const std::string& arg);
    Value prop(const std::string& arg);
    Value tune(const std::string& arg);
    Value sounds(const std::string& arg);
    Value quit(const std::string& arg);
    Value game(const std::string& name, const std::string& arg);

    using Fn = Value (Expressions::*)(const std::string&);
    Session& session_;
    std::map<std::string, Fn> table_;
    std::set<std::string> gameNames_;  // answered by the game's probe
};

}  // namespace playtest
