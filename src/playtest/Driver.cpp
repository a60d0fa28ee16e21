/*
 * Runs a script line by line against an app that lives in session_. runCommand splits off the
 * command word, finds its handler in a table and passes it the rest, and the handlers reach the
 * app through session(), which fails until start has run. Settings made beforehand, such as the
 * seed and the saved presets, wait in members until launch builds the next Session. A thrown
 * Failure ends the run at its line.
 */
#include "Driver.h"

#include "Expressions.h"
#include "Failure.h"
#include "PathFinder.h"
#include "Words.h"
#include "runtime/LocalStore.h"
#include "runtime/Stage.h"

namespace playtest {

Driver::Driver(Options options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)),
      out_(out),
      err_(err),
      handlers_{{"start", &Driver::start},
                {"restart", &Driver::restart},
                {"seed", &Driver::seed},
                {"save", &Driver::save},
                {"level", &Driver::level},
                {"tap", &Driver::tap},
                {"dtap", &Driver::dtap},
                {"tapxy", &Driver::tapxy},
                {"swipe", &Driver::swipe},
                {"wait", &Driver::wait},
                {"key", &Driver::key},
                {"resize", &Driver::resize},
                {"background", &Driver::background},
                {"foreground", &Driver::foreground},
                {"repeat", &Driver::repeat},
                {"if", &Driver::ifCommand},
                {"let", &Driver::let},
                {"expect", &Driver::expect},
                {"shot", &Driver::shot},
                {"dump", &Driver::dump}} {}

Driver::~Driver() = default;

bool Driver::run(const std::string& name, const Script& script) {
    for (const Script::Line& line : script.lines()) {
        try {
            // Variables, presets and the app carry over from line to line, so the order of the
            // script matters.
            runCommand(line.text);
        } catch (const std::exception& e) {
            // Failure is the script's fault; anything else still names its line.
            err_ << name << ":" << line.number << ": " << line.text << "\n    " << e.what() << "\n";
            // The first failure ends the file, since later lines would run from a state the script
            // did not expect.
            return false;
        }
    }
    return true;
}

void Driver::runCommand(const std::string& text) {
    auto [word, rest] = splitWord(text);
    auto it = handlers_.find(word);
    if (it == handlers_.end()) throw Failure("unknown command '" + word + "'");
    // repeat and if expand their own head and leave the inner command to
    // expand itself each time it runs.
    bool compound = word == "repeat" || word == "if";
    (this->*it->second)(compound ? rest : vars_.expand(rest));
}

Session& Driver::session() {
    if (!session_) throw Failure("no app is running: `start` it first");
    return *session_;
}

Value Driver::eval(const std::string& expr) { return Expressions(session()).eval(expr); }

// Runs before the Session is made, so that the new app finds the values in its progress store. The
// presets are cleared only once flushed, so they are written for one launch and a later restart
// does not put them back over newer progress.
void Driver::writePresets() {
    if (presets_.empty()) return;
    rt::LocalStore store(folder_.path(), Session::kProgressStore);
    for (auto& [key, value] : presets_) store.set(key, value);
    if (!store.flush()) throw Failure("could not write the progress store presets");
    presets_.clear();
}

// Callers end the old session first. The assignment below would otherwise build the new Session
// while the old one still held the same folder. The size is remembered for a restart without
// arguments.
void Driver::launch(int width, int height) {
    width_ = width;
    height_ = height;
    writePresets();
    session_ = std::make_unique<Session>(
        Session::Setup{options_.content, folder_.path(), width, height, seed_, options_.verbose});
}

// A tap needs a target that is on show and has an area: a box at 100,50 that is 40 wide and 20
// high gives the point 120,60.
rt::Point Driver::centreOf(const std::string& ref) {
    rt::DisplayObject* o = PathFinder(session()).find(ref, true);
    if (!o || !o->shownOnStage()) throw Failure("nothing visible matches " + ref);
    rt::Rect b = o->bounds(nullptr);
    if (b.empty()) throw Failure(ref + " covers no area to tap");
    return {b.x + b.width / 2, b.y + b.height / 2};
}

void Driver::tapPoint(rt::Point p) {
    rt::App& app = session().app();
    // The hit is traced before the tap, because the tap itself may change what lies under the
    // point.
    if (options_.verbose)
        out_ << "tap " << formatNumber(p.x) << "," << formatNumber(p.y) << " -> "
             << describe(app.stage().hitTest(p).object) << "\n";
    app.tapAt(p);
}

// The object's path of names from the stage, for traces.
std::string Driver::describe(const rt::DisplayObject* obj) const {
    // The walk goes from the object upwards and puts each name in front. The stage has no parent
    // and is left out, and a nameless object shows its class in brackets, as in "menumc/(Foo)/ok".
    if (!obj || !obj->parent()) return "stage";
    std::string path;
    for (const rt::DisplayObject* o = obj; o && o->parent(); o = o->parent())
        path = (o->name.empty() ? "(" + o->className() + ")" : o->name) + (path.empty() ? "" : "/" + path);
    return path;
}

}  // namespace playtest
