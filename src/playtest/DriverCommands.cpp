// The command handlers of Driver, one per command word.
#include <sstream>

#include "Comparison.h"
#include "Driver.h"
#include "Failure.h"
#include "PathFinder.h"
#include "Shot.h"
#include "TreeDump.h"
#include "Words.h"
#include "runtime/Stage.h"

namespace playtest {

namespace {

void noArgs(const std::string& command, const std::string& args) {
    if (!args.empty()) throw Failure("'" + command + "' takes nothing after it");
}

// `[W H]`: the given stage size or the fallback.
std::pair<int, int> stageSize(const std::string& args, std::pair<int, int> fallback) {
    if (args.empty()) return fallback;
    auto [w, h] = splitWord(args);
    long width = parseInt(w, "W"), height = parseInt(h, "H");
    // The size is checked while still long, so the casts to int below cannot overflow.
    if (width <= 0 || height <= 0 || width > 100000 || height > 100000) throw Failure("the stage size must be above 0");
    return {static_cast<int>(width), static_cast<int>(height)};
}

// `KEY = VALUE` and `NAME = EXPR`.
std::pair<std::string, std::string> binding(const std::string& args, const std::string& form) {
    // Only the first equals sign separates, so the value may hold more of them; the name must be a
    // single word.
    size_t eq = args.find('=');
    if (eq == std::string::npos) throw Failure("expected " + form);
    std::string name = trim(args.substr(0, eq));
    if (name.empty() || name.find(' ') != std::string::npos) throw Failure("expected " + form);
    return {name, trim(args.substr(eq + 1))};
}

nlohmann::json presetValue(const std::string& text) {
    // Without a comma the preset is a plain number, as 5; with one it is an array, so "1,2,3" is
    // stored as [1,2,3].
    if (text.find(',') == std::string::npos) return parseInt(text, "the saved value");
    nlohmann::json list = nlohmann::json::array();
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, ',');) list.push_back(parseInt(part, "each saved value"));
    // getline yields no part after a final comma, so "1,2," would otherwise pass as a list of two.
    if (text.back() == ',') throw Failure("the saved list ends with a comma");
    return list;
}

}  // namespace

// A fresh app: the old session ends before its folder is emptied, and launch then writes the
// waiting presets into the empty store. The size is parsed first, so a bad argument leaves the
// running app as it was.
void Driver::start(const std::string& args) {
    auto [w, h] = stageSize(args, {1136, 640});
    session_.reset();
    folder_.empty();
    launch(w, h);
}

// Unlike start, this keeps the folder, so the new app opens on the progress the old one saved.
// Without arguments it takes the last size, including one set by resize.
void Driver::restart(const std::string& args) {
    session();  // a reopening needs an app that was opened
    auto [w, h] = stageSize(args, {width_, height_});
    session_.reset();
    launch(w, h);
}

// Takes effect with the next start or restart, when launch hands seed_ to the new Session.
void Driver::seed(const std::string& args) {
    long n = parseInt(args, "the seed");
    if (n < 0) throw Failure("the seed must not be negative");
    seed_ = static_cast<uint64_t>(n);
}

// Nothing is written yet: the value waits for the next launch, and a second save of the same key
// replaces the first.
void Driver::save(const std::string& args) {
    auto [key, value] = binding(args, "save KEY = VALUE");
    presets_[key] = presetValue(value);
}

// Gets to a level as a player would: the back key unless the root is already on frame 2, then the
// start button, then the button of that level.
void Driver::level(const std::string& args) {
    long n = parseInt(args, "the level");
    if (n < 0 || n > 10) throw Failure("levels are 0 to 10");
    rt::MovieClip& root = *session().app().root();
    if (root.currentFrame() != 2) session().app().key(rt::Key::Back);
    tapPoint(centreOf("root:startbtn"));
    tapPoint(centreOf("root:c" + std::to_string(n)));
    // Levels 1 to 10 are on root frames 10 to 19, and level 0 comes after them on frame 20.
    int want = n == 0 ? 20 : static_cast<int>(n) + 9;
    // The taps alone prove nothing, so the root's frame is checked to catch a level that did not
    // open.
    if (root.currentFrame() != want)
        throw Failure("the root is on frame " + std::to_string(root.currentFrame()) + ", not on the level's frame " +
                      std::to_string(want));
}

void Driver::tap(const std::string& args) { tapPoint(centreOf(args)); }

// The point is found once, because the first tap may move or hide the object and the second must
// land on the same spot.
void Driver::dtap(const std::string& args) {
    rt::Point p = centreOf(args);
    tapPoint(p);
    tapPoint(p);
}

void Driver::tapxy(const std::string& args) {
    auto [x, y] = splitWord(args);
    tapPoint({parseNumber(x, "X"), parseNumber(y, "Y")});
}

void Driver::swipe(const std::string& args) {
    if (args != "left" && args != "right") throw Failure("expected swipe left or swipe right");
    session().app().swipe(args == "left" ? -1 : +1);
}

void Driver::wait(const std::string& args) {
    double ms = parseNumber(args, "MS");
    if (ms < 0) throw Failure("cannot wait a negative time");
    rt::App& app = session().app();
    // The app is driven by its own clock, so the wait is a target time: at 500, a wait of 200
    // advances to 700.
    app.advanceTo(app.now() + ms);
}

void Driver::key(const std::string& args) {
    const std::map<std::string, rt::Key> keys = {{"back", rt::Key::Back}, {"exit", rt::Key::Exit}, {"menu", rt::Key::Menu}};
    auto it = keys.find(args);
    if (it == keys.end()) throw Failure("expected key back, key exit or key menu");
    session().app().key(it->second);
}

void Driver::resize(const std::string& args) {
    // An empty argument is refused here, so the 0 by 0 fallback below is never used as a size.
    if (args.empty()) throw Failure("expected resize W H");
    auto [w, h] = stageSize(args, {0, 0});
    // The session goes first: with no app running it throws, and the remembered size stays
    // unchanged.
    session().resize(w, h);
    width_ = w;
    height_ = h;
}

void Driver::background(const std::string& args) {
    noArgs("background", args);
    session().app().deactivate();
}

void Driver::foreground(const std::string& args) {
    noArgs("foreground", args);
    session().app().activate();
}

// The count is expanded once, but the command is passed on raw, so a variable that the command
// changes is read anew in each round. A count of 0 runs nothing.
void Driver::repeat(const std::string& args) {
    auto [count, command] = splitWord(args);
    long n = parseInt(vars_.expand(count), "N");
    if (n < 0) throw Failure("cannot repeat a negative number of times");
    if (command.empty()) throw Failure("expected repeat N COMMAND");
    for (long i = 0; i < n; ++i) runCommand(command);
}

// The line is split before its variables are expanded, so a variable whose text holds spaces or
// "==" cannot shift where the value or the command begins.
void Driver::ifCommand(const std::string& args) {
    Comparison c = Comparison::parseIf(args);
    c.expr = vars_.expand(c.expr);
    c.value = vars_.expand(c.value);
    // The command is expanded by runCommand, and only when the comparison holds; otherwise it is
    // not looked at, even if its word is unknown.
    if (c.holds(eval(c.expr))) runCommand(c.rest);
}

void Driver::let(const std::string& args) {
    auto [name, expr] = binding(args, "let NAME = EXPR");
    if (!Variables::validName(name)) throw Failure("'" + name + "' is no name (letters, digits and _)");
    // Stores the result, not the expression, so the variable keeps its value when the game moves
    // on.
    vars_.set(name, eval(expr));
}

void Driver::expect(const std::string& args) {
    // Unlike if, the line arrives with its variables already expanded, so their text takes part in
    // the split.
    Comparison c = Comparison::parseExpect(args);
    Value actual = eval(c.expr);
    if (c.holds(actual)) return;
    std::string want = c.equal ? "expected \"" + c.value + "\"" : "expected anything but \"" + c.value + "\"";
    throw Failure(c.expr + " is \"" + actual.str() + "\", " + want);
}

void Driver::shot(const std::string& args) {
    if (args.empty()) throw Failure("expected shot FILE.png");
    std::string error;
    if (!saveShot(session().app(), args, error)) throw Failure(error);
}

void Driver::dump(const std::string& args) {
    // With no argument the whole stage is dumped, else the part of the tree below the named
    // object.
    rt::DisplayObject* o = args.empty() ? &session().app().stage() : PathFinder(session()).find(args, false);
    if (!o) throw Failure("nothing matches " + args);
    TreeDump(out_).write(*o);
}

}  // namespace playtest
