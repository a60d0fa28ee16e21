/*
 * Opens a gauge once its piece is placed and tapped, then lets each tap on the needle advance and
 * store the angle. On reaching the open frame the stored angle is loaded, with the needle's drawn
 * rotation as the fallback.
 */
#include "Gauge.h"

#include "levels/common/Degrees.h"
#include "Level8Codes.h"

namespace game::level8 {

Gauge::Gauge(const rt::ClipInit& init, Setup setup)
    : PieceCloseUp(init, setup.piece, setup.missingKey, "openlock"), setup_(std::move(setup)) {
    // The script is added before begin() enters the first state. Until it runs, needle taps do
    // nothing, so a tap during the opening can't overwrite the stored angle with one not yet
    // loaded.
    addFrameScript(kOpenFrame, *this, [this] {
        rt::DisplayObject* needle = child("needle");
        int present = needle ? common::wholeDegrees(needle->rotation) : 0;
        angle_ = _r ? Level8Codes::gaugeAngle(*_r, setup_.angleKey, present) : present;
        needleLive_ = true;
        showAngle();
        stop();
    });
    begin();
}

rt::Needs Gauge::needsOf(const Setup& s) {
    return PieceCloseUp::needsOf().child(s.piece).child("needle").atLeast(kOpenFrame);
}

void Gauge::showAngle() {
    if (rt::DisplayObject* needle = child("needle")) needle->rotation = angle_;
}

void Gauge::onTap(const std::string& name, rt::Event&) {
    if (placeAt(name)) return;
    if (name == setup_.piece) {
        setState("open");
    } else if (name == "needle" && needleLive_) {
        angle_ = common::normalDegrees(angle_ + kStep);
        showAngle();
        if (_r) _r->setData(setup_.angleKey, angle_);
    }
}

}  // namespace game::level8
