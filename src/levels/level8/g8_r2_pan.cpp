/*
 * Runs a six-button lock through three states: "wait" until g8_yy has been used, "ready" while
 * presses are taken, and "open" once the press window reports a match. The constructor reads the
 * order from the run's codes and registers the handlers before it enters "wait", whose handler
 * moves straight on if g8_yy was used earlier. onTap sends button taps to press, which asks for
 * "open"; the timeline then plays on past the frame that reveals g8_ybtn and stops at its end.
 */
#include "g8_r2_pan.h"

#include "Level8Codes.h"
#include "levels/common/PressButtons.h"

namespace game::level8 {

namespace {
constexpr int kButtons = 6;
constexpr int kShowPrize = 29;
constexpr double kRelease = 200;  // ms a pressed button stays lit and deaf
}  // namespace

g8_r2_pan::g8_r2_pan(const rt::ClipInit& init) : View(init) {
    gotoAndStop(1);
    if (_r) resultData = Level8Codes::symbolOrder(*_r);
    std::vector<int> order;
    // The fallback -1 equals no button number from 1 to 6, so an entry that cannot be read never
    // matches a press.
    for (size_t i = 0; i < kButtons; ++i) order.push_back(Level8Codes::number(resultData, i, -1));
    testData = common::PressWindow<int>(order);
    addFrameScript(kShowPrize, *this, [this] { show("g8_ybtn", !found("g8_ybtn")); });
    addFrameScript(totalFrames(), *this, [this] { stop(); });
    onState("wait", [this] {
        if (used("g8_yy")) setState("ready");
    });
    onState("ready", [this] {
        gotoAndStop("ready");
        common::PressButtons::rest(*this, clip("g8_yy"));
        common::PressButtons::rest(*this, clip("syms"));
        // The symbols are only for show; with its mouse off, syms is not itself the target of a
        // tap.
        if (rt::MovieClip* syms = clip("syms")) syms->mouseEnabled = false;
    });
    onState("open", [this] {
        // A second entry must not repeat the sound or restart the timeline.
        if (opened_) return;
        opened_ = true;
        sound("success1");
        play();
    });
    setState("wait");
    hookTaps();
}

rt::Needs g8_r2_pan::needs() {
    rt::Needs n;
    n.child("area").child("g8_yy").child("syms").child("g8_ybtn").label("ready").atLeast(kShowPrize);
    for (int m = 1; m <= kButtons; ++m) n.child("b" + std::to_string(m));
    return n;
}

void g8_r2_pan::onTap(const std::string& name, rt::Event&) {
    if (name == "area" && inState({"wait"})) {
        if (useSelected("g8_yy", {}, "g8_r2_pan_01")) setState("ready");
    } else if (int m = numbered(name, "b", 1, kButtons)) {
        press(m);
    } else if (name == "g8_yy") {
        common::PressButtons::playOnce(clip("g8_yy"));
        common::PressButtons::playOnce(clip("syms"));
    } else if (name == "g8_ybtn") {
        pick("g8_ybtn", "g8_r2_pan_02");
    }
}

// A button counts only on the "ready" part of the timeline; once pressed it
// stays opaque, and for a moment it glows and takes no second press.
void g8_r2_pan::press(int m) {
    if (currentLabel() != "ready") return;
    std::string name = "b" + std::to_string(m);
    if (rt::DisplayObject* b = child(name)) b->alpha = 1;
    common::PressButtons::light(*this, name, kRelease, rt::BlendMode::Screen);
    if (testData.press(m)) setState("open");
}

}  // namespace game::level8
