#include "Gauge.h"

#include "Degrees.h"
#include "Level8Codes.h"

namespace game::level8 {

Gauge::Gauge(const rt::ClipInit& init, Setup setup) : View(init), setup_(std::move(setup)) {
    gotoAndStop(1);
    addFrameScript(kOpenFrame, *this, [this] {
        rt::DisplayObject* needle = child("needle");
        int present = needle ? wholeDegrees(needle->rotation) : 0;
        angle_ = _r ? Level8Codes::gaugeAngle(*_r, setup_.angleKey, present) : present;
        needleLive_ = true;
        showAngle();
        stop();
    });
    onState("wait", [this] {
        if (used(setup_.piece)) setState("ready");
    });
    onState("ready", [this] { gotoAndStop("ready"); });
    onState("open", [this] {
        if (opened_) return;
        opened_ = true;
        sound("openlock");
        play();
    });
    setState("wait");
    hookTaps();
}

rt::Needs Gauge::needsOf(const Setup& s) {
    return rt::Needs().child("area").child(s.piece).child("needle").label("ready").atLeast(kOpenFrame);
}

void Gauge::showAngle() {
    if (rt::DisplayObject* needle = child("needle")) needle->rotation = angle_;
}

void Gauge::onTap(const std::string& name, rt::Event&) {
    if (name == "area" && inState({"wait"})) {
        if (!selected(setup_.piece)) return say(setup_.missingKey);
        setState("ready");
        bar()->useItem(setup_.piece);
    } else if (name == setup_.piece) {
        setState("open");
    } else if (name == "needle" && needleLive_) {
        angle_ = normalDegrees(angle_ + kStep);
        showAngle();
        if (_r) _r->setData(setup_.angleKey, angle_);
    }
}

}  // namespace game::level8
