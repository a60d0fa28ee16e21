/*
 * Leads from placing g8_ybtn, through a tap on it that shows four wheels, to g8_doorkey. The
 * states run "wait", "ready", "show", "open", and "wait" skips the placing when the button was
 * used earlier. onCode() is asked at both points where the digits can come to match the run's
 * code: after they are restored and after each turn.
 */
#include "g8_r4_zudi.h"

#include "Level8Codes.h"
#include "core/ArrayUtil.h"

namespace game::level8 {

namespace {
constexpr double kOpenDelay = 200;
}

g8_r4_zudi::g8_r4_zudi(const rt::ClipInit& init)
    : View(init), wheels_(*this, _r, "g8.rooms.r4_zudi.", {"n1", "n2", "n3", "n4"}) {
    gotoAndStop(1);
    if (_r) resultData = Level8Codes::wheelCode(*_r);
    onState("wait", [this] {
        stop();
        if (used("g8_ybtn")) setState("ready");
    });
    onState("ready", [this] { gotoAndStop("ready"); });
    onState("show", [this] {
        gotoAndStop("show");
        wheels_.restore();
        // Restored digits may already be on the code, and then the view opens without another
        // turn.
        if (onCode()) setState("open");
    });
    onState("open", [this] {
        if (opened_) return;
        opened_ = true;
        sound("puz_pass2");
        gotoAndStop("open");
        show("g8_doorkey", !found("g8_doorkey"));
    });
    setState("wait");
    hookTaps();
}

rt::Needs g8_r4_zudi::needs() {
    rt::Needs n;
    n.child("area").child("g8_ybtn").child("g8_doorkey").label("ready").label("show").label("open");
    for (const char* w : {"n1", "n2", "n3", "n4"}) n.child(std::string(w) + "/num");
    return n;
}

// The digits become a JSON array so that they can be compared with the stored code as a whole.
bool g8_r4_zudi::onCode() const { return ArrayUtil::equal(nlohmann::json(wheels_.digits()), resultData); }

void g8_r4_zudi::onTap(const std::string& name, rt::Event&) {
    if (name == "area" && inState({"wait"})) {
        if (useSelected("g8_ybtn", {}, "g8_r4_zudi_01")) setState("ready");
    } else if (name == "g8_ybtn") {
        setState("show");
    } else if (wheels_.indexOf(name) >= 0) {
        wheels_.turn(name);
        if (!onCode()) return;
        // Locked before the 200 ms delay, so that the matching digits stay in view until the
        // opening.
        wheels_.lock();
        later(kOpenDelay, [this] { setState("open"); });
    } else if (name == "g8_doorkey") {
        pick("g8_doorkey", "g8_r4_zudi_02");
    }
}

}  // namespace game::level8
