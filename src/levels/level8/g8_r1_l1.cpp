/*
 * Tests the presses of two buttons against the stored left-right code. Placing the weight, or
 * having used it earlier, leads to "ready", where presses begin to count. Each counted press
 * starts its button and ball and is fed to testData, and the full sequence opens the lock after a
 * short delay.
 */
#include "g8_r1_l1.h"

#include "Level8Codes.h"
#include "levels/common/PressButtons.h"

namespace game::level8 {

namespace {
constexpr int kPresses = 8;
constexpr int kBallsOpen = 6;      // where the balls rest once the lock is open
constexpr double kOpenDelay = 300;  // ms from the last right press to the opening
// The result has eight entries whatever the code holds. A gap becomes "?", which neither button
// sends, so an absent or short code can't be matched by fewer presses.
std::vector<std::string> moves(const nlohmann::json& code) {
    std::vector<std::string> out;
    for (size_t k = 0; k < kPresses; ++k) {
        nlohmann::json e = Level8Codes::entry(code, k);
        out.push_back(e.is_string() ? e.get<std::string>() : std::string("?"));
    }
    return out;
}
}  // namespace

g8_r1_l1::g8_r1_l1(const rt::ClipInit& init) : View(init) {
    gotoAndStop(1);
    if (_r) resultData = Level8Codes::leftRight(*_r);
    testData = common::PressWindow<std::string>(moves(resultData));
    onState("wait", [this] {
        if (used("g8_weight")) setState("ready");
    });
    onState("ready", [this] {
        // This stays set after the opening, so later presses still count; the opened_ guard in
        // "open" absorbs a second match.
        ready_ = true;
        gotoAndStop("ready");
        for (const char* part : {"ball1", "ball2", "btn1", "btn2"}) common::PressButtons::rest(*this, clip(part));
    });
    onState("open", [this] {
        if (opened_) return;  // opened once a visit: no second sound
        opened_ = true;
        sound("puz_pass4");
        gotoAndStop("open");
        for (const char* ball : {"ball1", "ball2"})
            if (rt::MovieClip* b = clip(ball)) b->gotoAndStop(kBallsOpen);
        show("g8_fc", !found("g8_fc"));
    });
    setState("wait");
    hookTaps();
}

rt::Needs g8_r1_l1::needs() {
    return rt::Needs()
        .child("area").child("btn1").child("btn2").child("ball1").child("ball2").child("g8_fc")
        .label("ready").label("open");
}

void g8_r1_l1::onTap(const std::string& name, rt::Event&) {
    if (name == "area" && inState({"wait"})) {
        if (useSelected("g8_weight", {}, "g8_r1_l1_01")) setState("ready");
    } else if (int b = numbered(name, "btn", 1, 2)) {
        press(b);
    } else if (name == "g8_fc") {
        pick("g8_fc", "g8_r1_l1_02");
    }
}

// A press counts from "ready" on, and only once the button's previous press has played out.
void g8_r1_l1::press(int b) {
    // The number pairs each button with its ball: btn1 moves ball1 and counts as "left", btn2
    // moves ball2 and counts as "right".
    std::string n = std::to_string(b);
    rt::MovieClip* button = clip("btn" + n);
    if (!ready_ || !button || button->currentFrame() != 1) return;
    common::PressButtons::playOnce(button);
    common::PressButtons::playOnce(clip("ball" + n));
    if (testData.press(b == 1 ? "left" : "right")) later(kOpenDelay, [this] { setState("open"); });
}

}  // namespace game::level8
