/*
 * Runs the shared steps of a one-piece close-up: "wait" passes straight on to "ready" when the
 * piece was used before, and otherwise placeAt makes that step. The derived class sets "open"
 * itself, and play() then runs on from the "ready" frame into the frame scripts that class added.
 */
#include "PieceCloseUp.h"

namespace game::level8 {

PieceCloseUp::PieceCloseUp(const rt::ClipInit& init, std::string piece, std::string missingText, std::string openSound)
    : View(init), piece_(std::move(piece)), missingText_(std::move(missingText)), openSound_(std::move(openSound)) {
    gotoAndStop(1);
    onState("wait", [this] {
        if (used(piece_)) setState("ready");
    });
    onState("ready", [this] { gotoAndStop("ready"); });
    onState("open", [this] {
        if (opened_) return;
        opened_ = true;
        if (!openSound_.empty()) sound(openSound_);
        play();
    });
}

rt::Needs PieceCloseUp::needsOf() { return rt::Needs().child("area").label("ready"); }

void PieceCloseUp::begin() {
    setState("wait");
    hookTaps();
}

bool PieceCloseUp::placeAt(const std::string& name) {
    if (name != "area" || !inState({"wait"})) return false;
    if (useSelected(piece_, {}, missingText_)) setState("ready");
    return true;
}

}  // namespace game::level8
