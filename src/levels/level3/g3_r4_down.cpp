/*
 * Turns one wheel per tap and compares the whole set with the run's code after each turn; a match
 * schedules the open state. Both states are declared before setState("wait"), whose body restores
 * the wheels.
 */
#include "g3_r4_down.h"

#include "Level3Fields.h"

namespace game::level3 {

rt::Needs g3_r4_down::needs() {
    return rt::Needs().child("n1/num").child("n2/num").child("n3/num").child("n4/num").child("g3_stoneblock").label("open");
}

g3_r4_down::g3_r4_down(const rt::ClipInit& init)
    : View(init), wheels_(*this, _r, "g3_r4_down.nums.", {"n1", "n2", "n3", "n4"}) {
    stop();
    onState("wait", [this] {
        gotoAndStop(1);
        wheels_.restore();
    });
    onState("open", [this] {
        sound("openlock");
        gotoAndStop("open");
        show("g3_stoneblock", !found("g3_stoneblock"));
    });
    setState("wait");
    hookTaps();
}

bool g3_r4_down::onCode() {
    // The code is fetched from the run's fields at each check, so this view keeps no copy that
    // could go stale.
    const auto& code = run<Level3Fields>().g3_p1;
    return wheels_.reads({code.begin(), code.end()});
}

void g3_r4_down::turn(const std::string& wheel) {
    wheels_.turn(wheel);
    if (onCode()) openLater();
}

// The sound always plays; the view opens only while it still shows.
void g3_r4_down::openLater() {
    laterBeyond(kOpenDelayMs, [this] { setState("open"); }, [](MainGame& root) { root.playmusic("openlock"); });
}

void g3_r4_down::onTap(const std::string& name, rt::Event&) {
    if (!_r) return;
    if (name == "g3_stoneblock") return void(pick("g3_stoneblock", "g3_r4_down_01"));
    // indexOf() is negative for a name that is no wheel, so taps on other children turn nothing.
    if (wheels_.indexOf(name) >= 0) turn(name);
}

}  // namespace game::level3
