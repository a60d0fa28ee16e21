/*
 * Loops the box until g7_fw is used, then lets it play to its last frame. Whether that item is
 * used is the only state: the loop script reads it at each pass, and "wait" reads it on entry to
 * choose between looping and standing open.
 */
#include "g7_r3_wb.h"

namespace game::level7 {

g7_r3_wb::g7_r3_wb(const rt::ClipInit& init) : View(init) {
    addFrameScript(kLoopEnd, [this] {
        // Once the object is in, nothing happens here and the clip plays on. Placed on frame 5, it
        // still runs through 21 before the opening begins.
        if (!used("g7_fw")) gotoAndPlay(1);
    });
    addFrameScript(kKeyCheckFrame, [this] { hideFoundKey(); });
    addFrameScript(totalFrames(), [this] {
        // A later visit jumps straight to the last frame, past kKeyCheckFrame, so a found key must
        // be hidden here too.
        hideFoundKey();
        stop();
    });
    onState("wait", [this] {
        if (used("g7_fw")) {
            sound("puz_pass4");
            drawGroove(rt::BlendMode::Normal);
            gotoAndStop(totalFrames());
        } else {
            drawGroove(rt::BlendMode::Subtract);
            gotoAndPlay(1);
        }
    });
    setState("wait");
    hookTaps();
}

rt::Needs g7_r3_wb::needs() { return rt::Needs().child("g7_fw").child("g7_key1").child("t_r3_wb_in").atLeast(kFrames); }

void g7_r3_wb::drawGroove(rt::BlendMode mode) {
    if (rt::DisplayObject* groove = child("g7_fw")) groove->blend = mode;
}

void g7_r3_wb::hideFoundKey() {
    if (found("g7_key1")) show("g7_key1", false);
}

// The placed object takes no more taps: it is in, and the loop runs out.
void g7_r3_wb::onTap(const std::string& name, rt::Event&) {
    if (name != "g7_fw" || used("g7_fw")) return;
    if (useSelected("g7_fw", {}, "g7_r3_wb_01")) drawGroove(rt::BlendMode::Normal);
}

}  // namespace game::level7
