/*
 * Takes presses on four buttons, checks them against a five-number code and shows the symbol order
 * on six clips. The constructor loads both codes from the run, fills the press window and sets the
 * symbol frames before it enters "wait". A matching press schedules "open", which plays the
 * timeline through the check frames and on to frame 26, where it stops.
 */
#include "g8_r3_zu.h"

#include "Level8Codes.h"
#include "levels/common/PressButtons.h"
#include "runtime/App.h"

namespace game::level8 {

namespace {
constexpr int kButtons = 4, kSymbols = 6, kCodeLength = 5;
constexpr int kChecks[] = {20, 22, 24};
constexpr int kOpened = 26;
constexpr double kOpenDelay = 400;

std::vector<int> numbers(const nlohmann::json& code, size_t n) {
    std::vector<int> out;
    // An unreadable entry becomes -1, a number that none of the buttons 1 to 4 sends.
    for (size_t k = 0; k < n; ++k) out.push_back(Level8Codes::number(code, k, -1));
    return out;
}

std::string joined(const std::vector<int>& v) {
    std::string s;
    for (int x : v) s += (s.empty() ? "" : ",") + std::to_string(x);
    return s;
}
}  // namespace

g8_r3_zu::g8_r3_zu(const rt::ClipInit& init) : View(init) {
    gotoAndStop(1);
    if (_r) {
        resultData = Level8Codes::frameNumbers(*_r);
        symbolData = Level8Codes::symbolOrder(*_r);
    }
    testData = common::PressWindow<int>(numbers(resultData, kCodeLength));
    // Clip n1 takes entry 0 and n6 entry 5; the fallback is frame 1.
    for (int i = 1; i <= kSymbols; ++i)
        if (rt::MovieClip* sym = clip("n" + std::to_string(i))) sym->gotoAndStop(Level8Codes::number(symbolData, i - 1, 1));
    // Frames 20, 22, 24 and 26 each set g8_rr from what has been found by then, so a piece already
    // taken stays hidden through the opening.
    for (int f : kChecks) addFrameScript(f, *this, [this] { check(); });
    addFrameScript(kOpened, *this, [this] {
        check();
        stop();
    });
    onState("wait", [this] {
        for (int m = 1; m <= kButtons; ++m) common::PressButtons::rest(*this, clip("btn_" + std::to_string(m)));
    });
    onState("open", [this] {
        // Another matching press during the 400 ms delay can ask for "open" again; the sound and
        // the opening still run once.
        if (opened_) return;
        opened_ = true;
        sound("puz_pass2");
        play();
    });
    setState("wait");
    hookTaps();
}

rt::Needs g8_r3_zu::needs() {
    rt::Needs n;
    n.child("g8_rr").atLeast(kOpened);
    for (int m = 1; m <= kButtons; ++m) n.child("btn_" + std::to_string(m));
    for (int i = 1; i <= kSymbols; ++i) n.child("n" + std::to_string(i));
    return n;
}

void g8_r3_zu::check() { show("g8_rr", !found("g8_rr")); }

// Every tap counts, even one during the button's press animation.
void g8_r3_zu::onTap(const std::string& name, rt::Event&) {
    if (int m = numbered(name, "btn_", 1, kButtons)) {
        common::PressButtons::playOnce(clip(name));
        bool right = testData.press(m);
        app().trace("g8_r3_zu: " + joined(testData.presses()) + " / " + joined(testData.answer()));
        if (right) later(kOpenDelay, [this] { setState("open"); });
    } else if (name == "g8_rr") {
        pick("g8_rr", "g8_r3_zu_01");
    }
}

}  // namespace game::level8
