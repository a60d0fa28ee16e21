/*
 * Seats g8_fw2 in its slot and opens the view on g8_key1, by one of two routes. When the item was
 * used earlier, "wait" stops the runner at once and goes straight to "open". When a tap places it,
 * "ready" leaves the runner moving until it comes to its frame 1, where a script stops it and
 * opens the view.
 */
#include "g8_r2_y1.h"

namespace game::level8 {

namespace {
constexpr double kSeatedAlpha = 0.8;
}

g8_r2_y1::g8_r2_y1(const rt::ClipInit& init) : View(init) {
    gotoAndStop(1);
    addFrameScript(totalFrames(), *this, [this] { stop(); });
    onState("wait", [this] {
        if (!used("g8_fw2")) return;
        if (rt::MovieClip* runner = clip("runner")) runner->stop();
        seat();
        setState("open");
    });
    // The runner finishes its lap: it stops on its own frame 1 and the view opens.
    onState("ready", [this] {
        seat();
        if (rt::MovieClip* runner = clip("runner"))
            runner->addFrameScript(1, *this, [this, runner] {
                runner->stop();
                setState("open");
            });
    });
    onState("open", [this] {
        if (opened_) return;
        opened_ = true;
        gotoAndStop("open");
        show("g8_key1", !found("g8_key1"));
    });
    setState("wait");
    hookTaps();
}

rt::Needs g8_r2_y1::needs() { return rt::Needs().child("g8_fw2").child("runner").child("g8_key1").label("open"); }

// Both routes call this, so the slot looks the same just after placing and on a return.
void g8_r2_y1::seat() {
    if (rt::DisplayObject* slot = child("g8_fw2")) {
        slot->blend = rt::BlendMode::Normal;
        slot->alpha = kSeatedAlpha;
    }
}

void g8_r2_y1::onTap(const std::string& name, rt::Event&) {
    // Once g8_fw2 counts as used, a tap on the slot does nothing, so "ready" does not add its
    // script to the runner again.
    if (name == "g8_fw2" && !used("g8_fw2")) {
        if (selected("g8_fw2")) {
            bar()->useItem("g8_fw2");
            setState("ready");
        } else {
            say(selected("g8_fw") ? "g8_r2_y1_01" : "g8_r2_y1_02");
        }
    } else if (name == "g8_key1") {
        pick("g8_key1", "g8_r2_y1_03");
    }
}

}  // namespace game::level8
