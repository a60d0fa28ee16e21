/*
 * Turns an expression's first word into a question and the rest into its argument. Names in table_
 * are answered here from the session, names in gameNames_ go to the game's probe, and anything
 * else is a Failure. A question with no answer gives the value none, so a script can compare
 * against it instead of stopping.
 */
#include "Expressions.h"

#include <map>
#include <set>

#include "Failure.h"
#include "JsonValue.h"
#include "PathFinder.h"
#include "Properties.h"
#include "Words.h"

namespace playtest {

namespace {
void noArgument(const std::string& name, const std::string& arg) {
    if (!arg.empty()) throw Failure("'" + name + "' takes nothing after it, not '" + arg + "'");
}
}  // namespace

// Holds only a reference to the session, so it must not outlive it; Driver::eval makes a new one
// for each expression.
Expressions::Expressions(Session& session)
    : session_(session),
      table_{{"frame", &Expressions::frame}, {"store", &Expressions::store}, {"visible", &Expressions::visible},
             {"prop", &Expressions::prop},   {"tune", &Expressions::tune},   {"sounds", &Expressions::sounds},
             {"quit", &Expressions::quit}},
      gameNames_{"label", "room", "stack", "field", "data", "item", "selected", "slots", "score", "msg", "fit"} {}

Value Expressions::eval(const std::string& expr) {
    auto [name, arg] = splitWord(expr);
    // The table is searched first, so a name in both lists would never reach the probe.
    if (auto it = table_.find(name); it != table_.end()) return (this->*it->second)(arg);
    if (gameNames_.count(name)) return game(name, arg);
    throw Failure("unknown expression '" + name + "'");
}

Value Expressions::frame(const std::string& arg) {
    noArgument("frame", arg);
    return session_.app().root()->currentFrame();
}

Value Expressions::store(const std::string& arg) {
    if (arg.empty()) throw Failure("'store' needs a KEY");
    auto v = session_.progress().get(arg);
    // A key not in the store is none, which a script can tell from a stored 0.
    return v ? jsonToValue(*v) : Value::none();
}

Value Expressions::visible(const std::string& arg) {
    rt::DisplayObject* o = PathFinder(session_).find(arg, false);
    // An object that is not found counts as not visible, where prop treats the same result as a
    // Failure.
    return o != nullptr && o->shownOnStage();
}

Value Expressions::prop(const std::string& arg) {
    size_t colon = arg.find(':');
    size_t dot = arg.rfind('.');
    // The property follows the last dot, which must come after the scope's colon: "bar:area1.x"
    // reads x of "bar:area1", while "a.b:c" is refused.
    if (colon == std::string::npos || dot == std::string::npos || dot < colon)
        throw Failure("expected prop SCOPE:PATH.PROP, not '" + arg + "'");
    std::string ref = arg.substr(0, dot);
    rt::DisplayObject* o = PathFinder(session_).find(ref, false);
    if (!o) throw Failure("nothing matches " + ref);
    return Properties(session_.probe()).read(*o, arg.substr(dot + 1));
}

Value Expressions::tune(const std::string& arg) {
    noArgument("tune", arg);
    std::string t = session_.platform().recording().playingMusic();
    // No music playing is reported as none and not as empty text.
    return t.empty() ? Value::none() : Value(t);
}

Value Expressions::sounds(const std::string& arg) {
    noArgument("sounds", arg);
    std::vector<Value> list;
    for (auto& s : session_.takeSounds()) list.emplace_back(s);
    return list;
}

Value Expressions::quit(const std::string& arg) {
    noArgument("quit", arg);
    return session_.app().quit();
}

Value Expressions::game(const std::string& name, const std::string& arg) {
    // The listed names are known to be valid, so an empty answer means there is nothing to report
    // now, such as the room while no scene is shown.
    return session_.probe().expr(name, arg).value_or(Value::none());
}

}  // namespace playtest
