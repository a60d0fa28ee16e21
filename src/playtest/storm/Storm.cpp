/*
 * Drives the game with a long random run of taps, keys, waits, resizes and restarts, and checks
 * the invariants after each event. run() launches a session, rolls a weighted event, performs it
 * through a member function pointer, records what it led to and stops at the first fault or
 * exception. Random choices come from one seeded generator, so adding, dropping or reordering a
 * draw changes what a given seed plays. A relaunch replaces the session but keeps the progress
 * folder and the stage size.
 */
#include "Storm.h"

#include <chrono>
#include <cmath>

#include "../Value.h"
#include "Invariants.h"
#include "TapTargets.h"
#include "core/MainGame.h"
#include "runtime/LocalStore.h"
#include "runtime/Stage.h"

namespace storm {

namespace {

constexpr size_t kRecent = 25;      // events shown before a fault
constexpr double kSettleMs = 3000;  // longer than any transition, flight, fade or scroll
constexpr int kSettleTries = 5;     // a view may start another one meanwhile

// 4:3 and 16:9 at several sizes, the two design sizes, portrait, tiny and huge.
constexpr std::pair<int, int> kSizes[] = {{1024, 768}, {2048, 1536}, {800, 600}, {1136, 640}, {1920, 1080},
                                          {2560, 1440}, {480, 320}, {640, 1136}, {1, 1}, {16, 12},
                                          {32, 18}, {7680, 4320}, {8192, 6144}};

std::string point(rt::Point p) { return playtest::formatNumber(p.x) + "," + playtest::formatNumber(p.y); }

// What the root shows, by its frame.
std::string screenName(int frame) {
    if (frame == 1) return "loading";
    if (frame == 2) return "title";
    if (frame == 3) return "level list";
    // Frame 10 is level 1 and frame 19 is level 10; level 0 sits apart on frame 20.
    if (frame >= 10 && frame <= 19) return "level " + std::to_string(frame - 9);
    if (frame == 20) return "level 0";
    if (frame >= 27 && frame <= 79) return "ending";
    if (frame == 80) return "results";
    return "frame " + std::to_string(frame);
}

}  // namespace

// run() adds up the weights itself, so an entry can be added without adjusting the others. Any
// change to the weights or the order alters which event a roll picks, and so the storm of an
// existing seed.
const std::vector<Storm::Kind>& Storm::kinds() {
    // Weights per thousand events.
    static const std::vector<Kind> k = {
        {"tap object", 512, &Storm::tapTarget},  {"double tap", 60, &Storm::doubleTapTarget},
        {"tap point", 80, &Storm::tapAnywhere},  {"swipe", 50, &Storm::swipe},
        {"short wait", 150, &Storm::shortWait},  {"long wait", 60, &Storm::longWait},
        {"settle", 30, &Storm::settle},          {"back key", 6, &Storm::keyBack},
        {"exit key", 2, &Storm::keyExit},        {"menu key", 6, &Storm::keyMenu},
        {"resize", 20, &Storm::resize},          {"background", 10, &Storm::background},
        {"foreground", 10, &Storm::foreground},  {"results", 3, &Storm::results},
        {"relaunch", 2, &Storm::relaunch},
    };
    return k;
}

Storm::Storm(Options options, std::ostream& out) : opt_(std::move(options)), out_(out), rng_(opt_.seed) {}

Storm::~Storm() = default;

// Gives 0 to n - 1. n must be above zero, since zero would be a division by zero.
int Storm::below(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }

// A player's progress as a previous session might have left it, so that the
// list opens the levels it shows.
std::string Storm::presetProgress() {
    // An odd draw leaves the store as it stands, which at a relaunch includes what earlier
    // sessions saved.
    if (below(2)) return "";
    rt::LocalStore store(folder_.path(), playtest::Session::kProgressStore);
    int mark = below(13);
    store.set("level_ok", mark);
    // The new session works from the same folder, so the value has to be on disk before it is
    // built.
    store.flush();
    return ", level_ok " + std::to_string(mark);
}

void Storm::launch() {
    // The old session is closed before the preset is written, so that nothing it saves while
    // ending can overwrite it.
    session_.reset();
    std::string preset = presetProgress();
    // The game's own seed is drawn from the storm's generator, so its random behaviour follows the
    // storm's seed too.
    session_ = std::make_unique<playtest::Session>(
        playtest::Session::Setup{opt_.content, folder_.path(), width_, height_, rng_(), false});
    // Counts each launch, while the "relaunch" tally in run() covers those that were rolled and
    // not those forced by a quit.
    counts_["launch"]++;
    if (opt_.verbose) out_ << "   launch " << width_ << "x" << height_ << preset << "\n";
}

bool Storm::run() {
    auto began = std::chrono::steady_clock::now();
    const auto& all = kinds();
    int total = 0;
    for (auto& k : all) total += k.weight;
    // Declared outside the try so that the handler can name the event; it is still 0 when the
    // first launch throws.
    long n = 0;
    try {
        launch();
        for (n = 1; n <= opt_.events; ++n) {
            // settle() sets this to true, which lets check() test the input switches after that
            // event alone.
            settled_ = false;
            std::string what;
            // After a quit a relaunch takes the place of the roll and uses up this event's number.
            if (app().quit()) {
                what = relaunch();
            } else {
                int roll = below(total);
                const Kind* kind = &all.front();
                // Takes weights off the roll until it drops below zero. A roll of 530 leaves 18
                // after the first entry's 512, and the next entry's 60 makes it negative, which
                // picks "double tap".
                for (auto& k : all)
                    if ((roll -= k.weight) < 0) {
                        kind = &k;
                        break;
                    }
                counts_[kind->name]++;
                what = (this->*kind->run)();
            }
            // Recorded before the check, so that the event that broke a rule stands last in the
            // list fail() prints.
            record(n, what);
            if (std::string fault = check(settled_); !fault.empty()) {
                fail(n, fault);
                return false;
            }
        }
    } catch (const std::exception& e) {
        // An event that throws while running has not been recorded yet, so the printed list ends
        // with the one before it.
        fail(n, std::string("exception: ") + e.what());
        return false;
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    out_ << "storm: seed " << opt_.seed << ", " << opt_.events << " events, every invariant held (" << std::lround(wall)
         << " s)\n";
    summary();
    return true;
}

std::string Storm::check(bool settled) {
    Invariants inv(*session_);
    std::string fault = inv.always();
    // The switches are tested only on a settled app that is still running, and only when always()
    // found nothing.
    if (fault.empty() && settled && !app().quit()) fault = inv.inputSwitches();
    return fault;
}

// Gathers the coverage for summary() and the short history for fail(). It runs after the event, so
// the frame and labels are those the event led to.
void Storm::record(long n, const std::string& what) {
    int frame = app().root() ? app().root()->currentFrame() : 0;
    frames_[frame]++;
    auto* g = game::MainGame::of(app().stage());
    for (int k = 0; g && k <= 10; ++k)
        if (auto* s = g->childAs<rt::MovieClip>("mg" + std::to_string(k)); s && s->visible)
            labels_.insert({frame, s->currentLabel()});
    if (game::ItemsBar* bar = g ? g->itemsBar() : nullptr)
        for (game::ItemMc* it : bar->items()) {
            // Value 1 marks an item seen found and 2 one seen used. The marks are added and not
            // cleared here, so they last across relaunches.
            if (it->finds == 1) items_[it->name] |= 1;
            if (it->puton) items_[it->name] |= 2;
        }
    std::string line = "#" + std::to_string(n) + " " + what + " -> " + screenName(frame);
    if (opt_.verbose) out_ << line << "\n";
    recent_.push_back(line);
    if (recent_.size() > kRecent) recent_.pop_front();
}

void Storm::fail(long n, const std::string& fault) {
    out_ << "storm: seed " << opt_.seed << ", event " << n << ": " << fault << "\n";
    out_ << "  the events before it:\n";
    for (auto& l : recent_) out_ << "    " << l << "\n";
    // The total number of events plays no part in the draws, so a run cut off at n goes through
    // the same events up to the fault.
    out_ << "  replay: storm --seed " << opt_.seed << " --events " << n << " --verbose\n";
}

void Storm::summary() const {
    out_ << "events:";
    for (auto& [kind, count] : counts_) out_ << " " << kind << " " << count << ";";
    out_ << "\nscreens (events ending on each):";
    for (auto& [frame, count] : frames_) out_ << " " << screenName(frame) << " " << count << ";";
    // Labels are kept per frame, and frames that share a screen name, such as 27 to 79, are added
    // up here. A label seen on two of them counts twice.
    std::map<std::string, int> perScreen;
    for (auto& [frame, label] : labels_) perScreen[screenName(frame)]++;
    out_ << "\nscene labels seen:";
    for (auto& [screen, count] : perScreen) out_ << " " << screen << " " << count << ";";
    int found = 0, used = 0;
    // An item seen both found and used counts in both totals.
    for (auto& [name, seen] : items_) found += (seen & 1) != 0, used += (seen & 2) != 0;
    out_ << "\nitems found " << found << ", used " << used << "\n";
}

// ---- the events ----

// A player's taps come a moment apart, now and then at once.
std::string Storm::tapAt(const std::string& what, rt::Point p, int times) {
    // The clock is not moved between the taps of a double tap.
    for (int i = 0; i < times; ++i) app().tapAt(p);
    std::string line = (times == 2 ? "double tap " : "tap ") + what + " at " + point(p);
    // One time in four the next event follows with no wait; otherwise the clock moves on by 0 to
    // 399 ms.
    if (below(4) == 0) return line;
    double gap = below(400);
    app().advanceTo(app().now() + gap);
    return line + ", " + playtest::formatNumber(gap) + " ms";
}

std::string Storm::tapTarget(int times) {
    auto targets = TapTargets::of(app().stage());
    // With nothing to tap it becomes one tap at a random point, even when a double tap was rolled.
    if (targets.empty()) return tapAnywhere();
    auto& t = TapTargets::pick(targets, below(static_cast<int>(TapTargets::totalWeight(targets))));
    return tapAt(t.name, t.at, times);
}

std::string Storm::tapTarget() { return tapTarget(1); }
std::string Storm::doubleTapTarget() { return tapTarget(2); }

// Uses the storm's own record of the stage size, so it must match the session's. At 1x1 the only
// point is 0,0.
std::string Storm::tapAnywhere() {
    rt::Point p{static_cast<double>(below(width_)), static_cast<double>(below(height_))};
    return tapAt("the screen", p, 1);
}

std::string Storm::swipe() {
    int dir = below(2) ? 1 : -1;
    app().swipe(dir);
    return dir > 0 ? "swipe right" : "swipe left";
}

// The wait is counted on the app's clock, from its current time.
std::string Storm::waitFor(double ms) {
    app().advanceTo(app().now() + ms);
    return "wait " + playtest::formatNumber(ms) + " ms";
}

std::string Storm::shortWait() { return waitFor(below(700)); }
// Gives 700 to 3999 ms, starting where the short wait's 0 to 699 ends.
std::string Storm::longWait() { return waitFor(700 + below(3300)); }

// Waits in steps of 3000 ms until the input switches are on, the app quits or five steps are done.
// At least one step is made, and two are reported as 6000 ms.
std::string Storm::settle() {
    int tries = 0;
    do {
        app().advanceTo(app().now() + kSettleMs);
    } while (++tries < kSettleTries && !app().quit() && !Invariants(*session_).inputSwitches().empty());
    // Set even when the tries ran out, so that check() then reports the switch that is still off.
    settled_ = true;
    return "settle " + std::to_string(tries * static_cast<int>(kSettleMs)) + " ms";
}

std::string Storm::keyBack() {
    app().key(rt::Key::Back);
    return "back key";
}

std::string Storm::keyExit() {
    app().key(rt::Key::Exit);
    return "exit key";
}

std::string Storm::keyMenu() {
    app().key(rt::Key::Menu);
    return "menu key";
}

std::string Storm::resize() {
    auto [w, h] = kSizes[below(static_cast<int>(std::size(kSizes)))];
    // Kept for tapAnywhere() and for the next launch, which starts at this size.
    width_ = w, height_ = h;
    session_->resize(w, h);
    return "resize " + std::to_string(w) + "x" + std::to_string(h);
}

// Rolled independently of foreground(), so either can come twice in a row or without the other.
std::string Storm::background() {
    app().deactivate();
    return "background";
}

std::string Storm::foreground() {
    app().activate();
    return "foreground";
}

// The results screen is reached only through the last level's ending: the
// storm goes there directly now and then, as that exit would.
std::string Storm::results() {
    auto* g = game::MainGame::of(app().stage());
    // Without a game root there is no frame to go to, so the event becomes a wait of 0 ms and
    // still gives a line to record.
    if (!g) return waitFor(0);
    g->goToFrame(80);
    return "to the results";
}

// Reached by a roll or from run() after a quit. Saved progress carries over through the folder,
// subject to the preset launch() may write.
std::string Storm::relaunch() {
    launch();
    return "relaunch";
}

}  // namespace storm
