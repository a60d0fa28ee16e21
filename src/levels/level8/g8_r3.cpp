#include "g8_r3.h"

#include "Level8Codes.h"

namespace game::level8 {

g8_r3::g8_r3(const rt::ClipInit& init) : View(init) {
    gotoAndStop(1);
    // The angles are read only here: stepping back from a gauge rebuilds the room.
    onState("wait", [this] {
        if (!_r) return;
        int gauge1 = Level8Codes::gaugeAngle(*_r, Level8Codes::kGauge1);
        int gauge2 = Level8Codes::gaugeAngle(*_r, Level8Codes::kGauge2);
        if (gauge1 == 180 && gauge2 == -90) setState("ready");
    });
    onState("ready", [this] {
        ready_ = true;
        gotoAndStop("ready");
    });
    setState("wait");
    hookTaps();
}

rt::Needs g8_r3::needs() { return rt::Needs().child("t_r3_wb").child("t_r3_zu").label("ready"); }

// While the way is blocked the trigger's tap stops here, so the scene opens nothing.
void g8_r3::onTap(const std::string& name, rt::Event& e) {
    if ((name == "t_r3_wb" || name == "t_r3_zu") && !ready_) {
        e.stopPropagation();
        say("g8_r3_01");
    }
}

}  // namespace game::level8
