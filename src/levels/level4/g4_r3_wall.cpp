#include "g4_r3_wall.h"

#include "core/Scene.h"

namespace game::level4 {

rt::Needs g4_r3_wall::needs() { return rt::Needs().child("panel").atLeast(2); }

g4_r3_wall::g4_r3_wall(const rt::ClipInit& init) : View(init) {
    stop();
    onState("wait", [this] {
        gotoAndStop(1);
        if (rt::DisplayObject* p = child("panel")) p->mouseEnabled = !used("g4_doorkey");
    });
    onState("open", [this] {
        sound("door_op3");
        play();
    });
    addFrameScript(totalFrames(), [this] { cutToRoom2(); });
    setState("wait");
    hookTaps();
}

void g4_r3_wall::onTap(const std::string& name, rt::Event&) {
    if (name != "panel" || !inState({"wait"}) || used("g4_doorkey")) return;
    if (!useSelected("g4_doorkey", {}, "g4_r3_wall_01")) return;
    if (rt::DisplayObject* p = child("panel")) p->mouseEnabled = false;
    laterOnce("open", kOpenDelayMs, [this] { setState("open"); });
}

// No fade and no snapshot: the room replaces the close-up at once. Showing
// the room takes this view off, so nothing of it is touched after that.
void g4_r3_wall::cutToRoom2() {
    stop();
    auto* scene = _r ? _r->childAs<Scene>("mg4") : nullptr;
    if (!scene) return;
    scene->curRoom = "r2";
    scene->roomStack.clear();
    scene->showArrows(true, false, true);
    scene->gotoAndStop("r2");
}

}  // namespace game::level4
