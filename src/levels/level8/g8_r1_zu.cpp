/*
 * Opens the cabinet by playing on from "ready" to the last frame, where it stops, and shows the
 * rough object on the way unless it was already found.
 */
#include "g8_r1_zu.h"

namespace game::level8 {

namespace {
constexpr int kChecks[] = {20, 22, 24};  // frames of the opening that show what it holds
}

g8_r1_zu::g8_r1_zu(const rt::ClipInit& init) : PieceCloseUp(init, "g8_lf", "g8_r1_zu_01") {
    for (int f : kChecks) addFrameScript(f, *this, [this] { show("g8_fw", !found("g8_fw")); });
    addFrameScript(totalFrames(), *this, [this] { stop(); });
    begin();
}

rt::Needs g8_r1_zu::needs() {
    // This asks for at least 25 frames, so the last check, on 24, comes before the frame that
    // stops the clip.
    return needsOf().child("g8_lf").child("g8_fw").atLeast(kChecks[2] + 1);
}

void g8_r1_zu::onTap(const std::string& name, rt::Event&) {
    if (placeAt(name)) return;
    if (name == "g8_lf") {
        setState("open");
    } else if (name == "g8_fw") {
        pick("g8_fw", "g8_r1_zu_02");
    }
}

}  // namespace game::level8
