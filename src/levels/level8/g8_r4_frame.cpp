/*
 * Adds a clue and a piece to the shared close-up for g8_ff. The run's code goes into resultData,
 * and check() spreads it over five clips while the opening passes its check frames.
 */
#include "g8_r4_frame.h"

#include "Level8Codes.h"

namespace game::level8 {

namespace {
constexpr int kClues = 5;
constexpr int kChecks[] = {14, 16, 18};  // frames of the opening that show what it holds
}  // namespace

g8_r4_frame::g8_r4_frame(const rt::ClipInit& init) : PieceCloseUp(init, "g8_ff", "g8_r4_frame_01") {
    if (_r) resultData = Level8Codes::frameNumbers(*_r);
    for (int f : kChecks) addFrameScript(f, *this, [this] { check(); });
    addFrameScript(totalFrames(), *this, [this] { stop(); });
    // Called last, so the code and the frame scripts are in place before the base class takes
    // over.
    begin();
}

rt::Needs g8_r4_frame::needs() {
    rt::Needs n = needsOf();
    // 18 + 1 = 19 frames, so the last frame, which holds the stop, lies past the last check.
    n.child("area_press").child("g8_lf").atLeast(kChecks[2] + 1);
    for (int k = 1; k <= kClues; ++k) n.child("n" + std::to_string(k));
    return n;
}

void g8_r4_frame::check() {
    show("g8_lf", !found("g8_lf"));
    for (int k = 1; k <= kClues; ++k)
        if (rt::MovieClip* clue = clip("n" + std::to_string(k)))
            clue->gotoAndStop(Level8Codes::number(resultData, k - 1, 1));
}

void g8_r4_frame::onTap(const std::string& name, rt::Event&) {
    // The base class gets each tap first; only what it does not take is looked at here.
    if (placeAt(name)) return;
    if (name == "area_press" && inState({"ready"})) {
        setState("open");
    } else if (name == "g8_lf") {
        pick("g8_lf", "g8_r4_frame_02");
    }
}

}  // namespace game::level8
